#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "container/boxes/data_handler.h"
#include "container/media_data_handler.h"

namespace vyr {

// Keeps every file that it has opened until it is destroyed.
class PzcMp4MediaDataHandler final : public PzcMediaDataHandler {
 public:
  PzcMp4MediaDataHandler(std::unique_ptr<const PzcMediaStreamInfo> stream, bool openAll);

  const PzcMediaStreamInfo& GetMediaStreamInfo() const override { return *m_stream; }
  std::optional<uint32_t> ReadSamples(uint64_t first, uint32_t count,
                                      std::span<uint8_t> buffer) override;
  std::optional<uint32_t> ReadSample(uint64_t recordIndex, std::span<uint8_t> buffer) override;

 private:
  // A file that does not open now is tried again by the first read that needs it.
  void OpenAllFiles();
  // Null when the file cannot be opened.
  PzcDataHandler* File(uint32_t ordinal);

  std::unique_ptr<const PzcMediaStreamInfo> m_stream;
  std::vector<std::optional<PzcDataHandler>> m_files;  // by ordinal
};

}  // namespace vyr
