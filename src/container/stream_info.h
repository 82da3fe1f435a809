#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "container/descriptor.h"
#include "container/location_list.h"
#include "container/media_data_handler.h"
#include "container/media_stream_info.h"
#include "container/metadata.h"

namespace vyr {

// A recording: one movie file, or the files that the camera split one take into.
//
// Its streams are the enabled tracks, numbered from 0 in file order. What it hands out is null when
// there is no such thing, shares what it needs and may outlive the recording.
class PzcStreamInfo {
 public:
  // Stands for file 0 in FindUuidBox.
  static constexpr uint32_t kFirstFileAlias = BoxCode("uuid");

  virtual ~PzcStreamInfo() = default;

  // Of the file opened last.
  virtual FourCC GetMajorBrand() const = 0;
  virtual uint32_t GetMovieTimeScale() const = 0;
  virtual uint32_t GetLastFileIndex() const = 0;
  // Summed over the files.
  virtual uint32_t GetMovieDuration() const = 0;

  // Of the first file.
  virtual uint32_t GetStreamCount() const = 0;
  virtual FourCC GetStreamHandlerType(uint32_t stream) const = 0;

  virtual std::unique_ptr<PzcMediaStreamInfo> GetMediaStreamInfo(uint32_t stream) const = 0;
  // The handler opens a file at the first read from it, or all of them at once with `openAll`.
  virtual std::unique_ptr<PzcMediaDataHandler> GetMediaDataHandler(uint32_t stream,
                                                                   bool openAll) const = 0;
  virtual std::unique_ptr<PzcDescriptor> GetDescriptor(uint32_t stream,
                                                       uint32_t fileIndex) const = 0;
  // From the maker's 'uuid' box, or else from 'udta'.
  virtual std::unique_ptr<PzcMetadata> GetMetadata(uint32_t fileIndex) const = 0;

  // The first whole 'uuid' box whose id is the 16-byte array `id`: inside 'moov', else at the top
  // level of the file. `reserved` must be false.
  virtual std::optional<PzcVAR> FindUuidBox(bool reserved, uint32_t fileIndex,
                                            const PzcVAR& id) const = 0;
  // Nothing for a file without streams.
  virtual std::optional<PzcLocationEntry> GetStreamLocation(uint32_t fileIndex) const = 0;
};

struct QnpStreamInfoData;

// A recording in the maker's MP4 or RAW movie files. Every query answers zero or nothing until
// Open.
class QnpStreamInfo final : public PzcStreamInfo {
 public:
  QnpStreamInfo();
  ~QnpStreamInfo() override;

  // Reads the structure of each file and closes it again: `recording.Open({path})`. False for an
  // empty list and at the first file that is not one of the maker's movies or does not match the
  // first; the files before it stay recorded.
  bool Open(const PzcLocationList& locations);

  FourCC GetMajorBrand() const override;
  uint32_t GetMovieTimeScale() const override;
  uint32_t GetLastFileIndex() const override;
  uint32_t GetMovieDuration() const override;
  uint32_t GetStreamCount() const override;
  FourCC GetStreamHandlerType(uint32_t stream) const override;
  std::unique_ptr<PzcMediaStreamInfo> GetMediaStreamInfo(uint32_t stream) const override;
  std::unique_ptr<PzcMediaDataHandler> GetMediaDataHandler(uint32_t stream,
                                                           bool openAll) const override;
  std::unique_ptr<PzcDescriptor> GetDescriptor(uint32_t stream, uint32_t fileIndex) const override;
  std::unique_ptr<PzcMetadata> GetMetadata(uint32_t fileIndex) const override;
  std::optional<PzcVAR> FindUuidBox(bool reserved, uint32_t fileIndex,
                                    const PzcVAR& id) const override;
  std::optional<PzcLocationEntry> GetStreamLocation(uint32_t fileIndex) const override;

 private:
  bool OpenFile(const PzcLocationEntry& location);

  std::unique_ptr<QnpStreamInfoData> m_data;
};

}  // namespace vyr
