/*
 * Turns answers into text so that tests can compare and print them, and builds recordings from
 * bytes. Both ExpectAnswers overloads run a table of queries through Describe. StreamOf wraps a
 * track in a movie and opens it with Open, which writes the files to the fixture's scratch folder
 * first.
 */
#include "tests/container/helpers.h"

#include <sstream>
#include <stdexcept>

namespace vyr::test {

std::string Describe(const std::optional<PzcVAR>& value) {
  if (!value) return "nothing";
  std::ostringstream text;
  text << "type " << static_cast<int>(value->GetType()) << '/'
       << static_cast<int>(value->GetSubType()) << ", " << value->GetCount() << " x "
       << value->GetElementSize() << ':' << std::hex;
  if (value->IsInteger()) text << ' ' << value->GetUInt64();
  // The cast to int, like the int loop variables below, makes the stream print numbers instead of
  // characters.
  if (value->GetType() == PzcVariantType::kChar) text << ' ' << int{value->GetChar()};
  for (const int byte : value->GetBytes()) text << ' ' << byte;
  for (const int unit : value->GetWideString()) text << ' ' << unit;
  return text.str();
}

void ExpectAnswers(const PzcMetadata& metadata, const std::vector<Expected>& table) {
  for (const auto& [id, value, tag, index] : table) {
    EXPECT_EQ(Describe(metadata.GetProperty(id, tag, index)), Describe(value))
        << std::hex << "id " << id << ", tag " << tag;
  }
}

void ExpectAnswers(const PzcDescriptor& descriptor, const std::vector<Expected>& table) {
  for (const auto& [id, value, tag, index] : table) {
    // Descriptors take a plain index, so a missing one becomes 0. The metadata overload passes the
    // optional on as it is.
    EXPECT_EQ(Describe(descriptor.GetProperty(id, tag, index.value_or(0))), Describe(value))
        << std::hex << "id " << id << ", tag " << tag;
  }
}

std::unique_ptr<QnpStreamInfo> RecordingTest::Open(const std::vector<Bytes>& files) {
  PzcLocationList locations;
  for (const Bytes& file : files) {
    // Files are named "0", "1" and so on by their place in the list.
    const std::u16string name(1, static_cast<char16_t>(u'0' + locations.GetCount()));
    locations.Add({PzcVAR(m_folder.Write(name, file))});
  }
  auto recording = std::make_unique<QnpStreamInfo>();
  if (!recording->Open(locations)) return nullptr;
  return recording;
}

std::unique_ptr<PzcMediaStreamInfo> RecordingTest::StreamOf(const TrackPlan& track) {
  const auto recording = Open({MovieFile({MovieHeader(), TrackBox(track)}, Counting(4096))});
  // Throws so that callers can use the result without a null check.
  if (!recording) throw std::runtime_error("the movie does not open");
  return recording->GetMediaStreamInfo(0);
}

}  // namespace vyr::test
