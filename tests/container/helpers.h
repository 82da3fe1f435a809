#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "container/stream_info.h"
#include "tests/container/sample_files.h"
#include "tests/support/environment.h"

namespace vyr::test {

// Everything that can be seen of an answer, as text to compare.
std::string Describe(const std::optional<PzcVAR>& value);

// What a query must answer; nothing by default.
struct Expected {
  uint32_t id;
  std::optional<PzcVAR> value = {};
  uint32_t tag = 0;
  std::optional<uint32_t> index = {};
};

void ExpectAnswers(const PzcMetadata& metadata, const std::vector<Expected>& table);
void ExpectAnswers(const PzcDescriptor& descriptor, const std::vector<Expected>& table);

inline PzcVAR U8(uint8_t value) { return PzcVAR(value); }
inline PzcVAR U16(uint16_t value) { return PzcVAR(value); }
inline PzcVAR U32(uint32_t value) { return PzcVAR(value); }
inline PzcVAR ByteArray(const Bytes& bytes) { return PzcVAR(bytes, PzcVariantType::kUInt8); }
inline PzcVAR TextArray(const Bytes& text) {
  return PzcVAR(Join({text, {0}}), PzcVariantType::kText);
}

class RecordingTest : public ::testing::Test {
 protected:
  // Writes the files and opens them as one recording; null when it does not open.
  std::unique_ptr<QnpStreamInfo> Open(const std::vector<Bytes>& files);
  // The only stream of a movie with that track and 4 KiB of counting bytes.
  std::unique_ptr<PzcMediaStreamInfo> StreamOf(const TrackPlan& track);

  ScratchFolder m_folder;
};

}  // namespace vyr::test
