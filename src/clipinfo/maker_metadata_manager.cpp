/*
 * Reads a set of maker values from a movie in one pass and keeps them in optional members for the
 * getters. Read opens the movie, takes the metadata at index 0 and fills the members from two
 * sources: the property records of that metadata and the maker note tags of its thumbnail. One
 * absent value does not stop the others from being read.
 */
#include "clipinfo/maker_metadata_manager.h"

#include <algorithm>
#include <bit>

#include "clipinfo/maker_note_tags.h"
#include "clipinfo/stored_values.h"
#include "container/stream_info.h"
#include "platform/system.h"

namespace vyr {
namespace {

using Text = HulQNPParserMetadataManager::Text;

// Where the code and the sub-code lie in their text.
constexpr size_t kCodeLength = 2;
// The text needs ten characters for a sub-code: "ABxxxx1234" gives the code "AB" and the sub-code
// "1234". The four characters between them are not used.
constexpr size_t kSubCodeStart = 6;
constexpr size_t kSubCodeLength = 4;

Text ReadText(const PzcMetadata& metadata, PzcPropertyId id) {
  const std::optional<std::string> text = AsText(metadata.GetProperty(id));
  if (!text) return std::nullopt;
  return platform::FromAnsiCodePage(*text);
}

// Empty unless the text has all of that part.
std::u16string WholePart(const std::u16string& text, size_t start, size_t length) {
  return text.size() >= start + length ? text.substr(start, length) : u"";
}

// Two digits for each byte, high half first and no separator: 0x3F becomes "3F".
std::u16string ToHex(ByteSpan bytes) {
  constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string text;
  for (const uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
  return text;
}

// A text counts as filled unless its bytes are all 0x00 or all 0xFF. The first text plays no part.
// With the second all 0xFF and the third filled, the result is 3.
int32_t QxfbMode(const QxfbTexts& texts) {
  const auto isFilled = [](const auto& text) {
    const auto isAll = [&](char byte) {
      return std::ranges::count(text, byte) == std::ssize(text);
    };
    return !isAll('\0') && !isAll('\xFF');
  };
  if (isFilled(texts[2])) return isFilled(texts[1]) ? 2 : 3;
  return isFilled(texts[1]) ? 1 : 0;
}

// Takes the tag's bytes as Numbers whatever its type, but never beyond its count or its bytes.
template <class Number>
std::optional<Number> Element(const QnpTHM& tags, maker_note::Tag tag, size_t index) {
  const std::optional<PzcVAR> value = tags.GetTag(tag);
  if (!value || index >= value->GetCount()) return std::nullopt;
  const std::vector<Number> numbers = value->GetArray<Number>();
  // Reinterpreting can leave fewer numbers than the count: ten 16-bit elements make five 32-bit
  // ones, so index 7 passes the test of the count and is stopped here.
  if (index >= numbers.size()) return std::nullopt;
  return numbers[index];
}

}  // namespace

bool HulQNPParserMetadataManagerImpl::Read() {
  QnpStreamInfo recording;
  if (!recording.Open({m_path})) return false;
  const auto metadata = recording.GetMetadata(0);
  if (!metadata) return false;
  ReadRecords(*metadata);
  // The result is true even if the thumbnail yields no tags; the elements then stay unset.
  ReadThumbnailTags(OpenThumbnailTags(*metadata));
  return true;
}

void HulQNPParserMetadataManagerImpl::ReadRecords(const PzcMetadata& metadata) {
  if (const auto id = metadata.GetProperty(PZC_META_QXID)) m_idText = ToHex(id->GetBytes());
  // Without the property both texts stay unset. With a text that is too short, the part it lacks
  // is set but empty.
  if (const Text codes = ReadText(metadata, PZC_META_QXCM_TEXT2)) {
    m_codeText = WholePart(*codes, 0, kCodeLength);
    m_subCodeText = WholePart(*codes, kSubCodeStart, kSubCodeLength);
  }
  if (const auto value = AsNumber(metadata.GetProperty(PZC_META_QXCM_VALUE16))) {
    // Rotating by 8 swaps the two bytes before the sign is applied: 0x00FF becomes 0xFF00, which
    // is -256.
    m_value16 = static_cast<int16_t>(std::rotl(static_cast<uint16_t>(*value), 8));
  }
  m_firstText = ReadText(metadata, PZC_META_QXCM_TEXT1);
  m_secondText = ReadText(metadata, PZC_META_QXCM_TEXT8);
  if (const auto texts = ReadQxfbTexts(metadata)) m_qxfbMode = QxfbMode(*texts);
  m_value8 = AsNumber(metadata.GetProperty(PZC_META_QXCM_VALUE8));
}

void HulQNPParserMetadataManagerImpl::ReadThumbnailTags(const QnpTHM& tags) {
  using namespace maker_note;
  m_mn0004_7 = Element<int16_t>(tags, kTag0004, 7);
  // An absent element equals neither 0 nor 1, so it is not dereferenced. Other numbers, such as 2,
  // leave the flag unset.
  if (const auto off = Element<int32_t>(tags, kTag4018, 1); off == 0 || off == 1) {
    m_mn4018_1Flag = 1 - *off;
  }
  m_mn4018_6 = Element<int32_t>(tags, kTag4018, 6);
  m_mn4018_7 = Element<int32_t>(tags, kTag4018, 7);
  m_mn4018_15 = Element<int32_t>(tags, kTag4018, 15);
  m_mn00A0_18 = Element<int16_t>(tags, kStyleInfo, 18);
  m_mn00A0_19 = Element<int16_t>(tags, kStyleInfo, 19);
}

}  // namespace vyr
