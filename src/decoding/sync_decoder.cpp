#include "decoding/sync_decoder.h"

namespace vyr {

bool CSyncDecoder::Init(const PzcStreamInfo& recording, const std::u16string& libraryFolder) {
  if (m_opened) return true;
  constexpr uint32_t kVideoStream = 0;
  auto data = recording.GetMediaDataHandler(kVideoStream, /*openAll=*/false);
  const auto description = data ? data->GetMediaStreamInfo().GetDescriptor(0) : nullptr;
  const auto* image = description ? description->As<PzcImageDescriptor>() : nullptr;
  if (!image || (image->GetFormat() != kAvcFormat && image->GetFormat() != kHevcFormat)) {
    return false;
  }
  m_track = {.data = std::move(data),
             .codec = image->GetFormat() == kAvcFormat ? VideoCodec::kH264 : VideoCodec::kHevc,
             .width = static_cast<int>(image->GetWidth()),
             .height = static_cast<int>(image->GetHeight())};
  m_opened = Open(*description, libraryFolder);
  return m_opened;
}

}  // namespace vyr
