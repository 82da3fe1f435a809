#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "container/descriptor.h"
#include "container/location_list.h"
#include "container/sample_record.h"

namespace vyr {

// One track followed through every file of a recording. No query touches a file. The first query
// that needs the sample index builds it, so even const use is for one thread at a time.
class PzcMediaStreamInfo {
 public:
  virtual ~PzcMediaStreamInfo() = default;

  // Files are numbered by their `ordinal` within the stream, from 0.
  virtual uint32_t GetFileCount() const = 0;
  virtual std::optional<PzcLocationEntry> GetFileLocation(uint32_t ordinal) const = 0;
  // Null when the track has no usable description.
  virtual std::unique_ptr<PzcDescriptor> GetDescriptor(uint32_t ordinal) const = 0;
  // The duration that all samples of the file share; 0 when they differ.
  virtual uint32_t GetConstantSampleDelta(uint32_t ordinal) const = 0;

  virtual uint32_t GetTimeScale() const = 0;
  // Summed over the files, and so wraps in a recording of 2^32 units; the records' times do not.
  virtual uint32_t GetDuration() const = 0;
  virtual FourCC GetHandlerType() const = 0;
  virtual uint32_t GetTrackId() const = 0;
  // As the tables state it: with the priming samples of AAC, which the index leaves out.
  virtual uint64_t GetSampleCount() const = 0;

  // The size of the largest record, never more than its file holds or one read can deliver.
  virtual uint32_t GetMaxSampleSize() const = 0;
  virtual uint64_t GetTotalSampleBytes() const = 0;
  virtual uint64_t GetSampleRecordCount() const = 0;

  // The record at a position, the one that holds a sample, and the one decoded at a time.
  virtual std::optional<PzcSampleRecord> GetSampleByIndex(uint64_t recordIndex) const = 0;
  virtual std::optional<PzcSampleRecord> GetSampleByNumber(uint64_t sample) const = 0;
  virtual std::optional<PzcSampleRecord> GetSampleByTime(int32_t time) const = 0;
};

}  // namespace vyr
