/*
 * Drives one decoder object of the library through its push and control functions. Open creates
 * and configures the object, Decode feeds bytes or drains what is left, and both ways of decoding
 * go through FetchDecodedFrame and CopyPicture to get a picture into the caller's buffer. The
 * public operations that touch the object or the mode take the mutex; the private helpers rely on
 * it being held and on the object being there.
 */
#include "decoding/video/mc_decoder.h"

#include <algorithm>
#include <cstring>

#include "decoding/video/busy_wait.h"
#include "decoding/video/frame_layout.h"
#include "foundation/host_environment.h"

namespace vyr {
namespace {

constexpr uint32_t kMostThreads = 16;
constexpr uint32_t kLastMode = 2;

constexpr DecodeResult kFailed{.consumed = 0, .picture = std::nullopt, .failed = true};

bool IsSettled(const DecodeResult& result) { return result.picture || result.failed; }

}  // namespace

// The object brings its own clean-up functions; free comes last because nothing may use the object
// after it.
void CMCDecoder::ObjectCloser::operator()(MCDecoderObject* object) const {
  object->done(object, 0);
  object->free(object);
}

void CMCDecoder::Unload() {
  const std::lock_guard lock(m_mutex);
  m_object.reset();
}

bool CMCDecoder::Open(bool useGivenThreads, uint32_t threadCount) {
  const std::lock_guard lock(m_mutex);
  // A restart reuses the object and only repeats the set-up. After a refused step the object
  // stays, so a later Open can try again.
  if (!m_object) m_object.reset(CreateObject());
  if (!m_object) return false;
  // With 24 workers and no given count, 16 threads are requested.
  const uint32_t threads = useGivenThreads ? threadCount : std::min(GetWorkerCount(), kMostThreads);
  for (const SetUpStep& step : SetUpSteps(threads, m_mode)) {
    if (Control(step.id, step.value) != 0 && !step.mayFail) return false;
  }
  return true;
}

DecodeResult CMCDecoder::Decode(std::span<const uint8_t> bytes, FourCC fourCC,
                                std::span<uint8_t> output) {
  const std::lock_guard lock(m_mutex);
  if (!m_object) return {};
  // One wait serves the whole call, so the deadline covers all its busy spells together and not
  // each one anew.
  BusyWait wait(kMCBusyDeadline);
  return bytes.empty() ? Drain(fourCC, output, wait) : Feed(bytes, fourCC, output, wait);
}

bool CMCDecoder::QueryStreamInfo() {
  const std::lock_guard lock(m_mutex);
  const uint8_t* record = nullptr;
  if (m_object) Control(MCControl::kGetStreamInfo, 0, &record, m_streamRecord.size);
  // Stays 0 when there is no object or no record, so the answer is then false. The flag is copied
  // bytewise because its place in the record need not be aligned.
  uint32_t flag = 0;
  if (record) std::memcpy(&flag, record + m_streamRecord.flagOffset, sizeof flag);
  return flag == 1;
}

bool CMCDecoder::SetMode(uint32_t mode) {
  const std::lock_guard lock(m_mutex);
  if (!m_object || mode > kLastMode) return false;
  // Only stored here; Open passes it on among the set-up steps.
  m_mode = mode;
  return true;
}

void CMCDecoder::Flush() {
  const std::lock_guard lock(m_mutex);
  if (!m_object) return;
  Control(MCControl::kGetStatus);
  Control(MCControl::kReset);
}

// Takes no lock, as CopyPicture calls it while Decode holds the mutex.
size_t CMCDecoder::GetFrameSize(int width, int height, FourCC fourCC) const {
  return GetFourCCFrameSize(width, height, fourCC).bytes;
}

uint32_t CMCDecoder::Control(MCControl id, uint32_t value, void* data, uint32_t size) {
  // The library wants the value before the control's id, the reverse of this method's own order.
  return m_object->control(m_object.get(), value, id, data, size);
}

DecodeResult CMCDecoder::Feed(std::span<const uint8_t> bytes, FourCC fourCC,
                              std::span<uint8_t> output, BusyWait& wait) {
  for (size_t consumed = 0;;) {
    const auto rest = bytes.subspan(consumed);
    const uint32_t taken =
        m_object->push(m_object.get(), rest.data(), static_cast<uint32_t>(rest.size()));
    // A count above what was offered cannot be a number of bytes taken, and adding it would push
    // the next subspan out of range.
    if (taken > rest.size()) return kFailed;
    if (taken > 0) wait.Reset();
    DecodeResult result = FetchDecodedFrame(fourCC, output, wait);
    // Set on failure too, so the caller drops the bytes the library already has. If 600 of 1000
    // bytes yield a picture, 600 is returned and the caller must offer the other 400 again.
    result.consumed = consumed += taken;
    if (IsSettled(result) || taken == 0 || consumed == bytes.size()) return result;
  }
}

// A library that decodes on threads of its own may say that more is to come for a while before
// the next picture is there.
DecodeResult CMCDecoder::Drain(FourCC fourCC, std::span<uint8_t> output, BusyWait& wait) {
  for (;;) {
    const bool more = m_object->push(m_object.get(), nullptr, 0) != 0;
    const DecodeResult result = FetchDecodedFrame(fourCC, output, wait);
    // The fetch comes before this test because a picture may still be ready when the library says
    // that no more will follow.
    if (IsSettled(result) || !more) return result;
    if (!wait.Wait()) return kFailed;
  }
}

// A status without a picture bit says that a picture is on its way.
DecodeResult CMCDecoder::FetchDecodedFrame(FourCC fourCC, std::span<uint8_t> output,
                                           BusyWait& wait) {
  // With no format the status is not even queried, so bytes are fed without any picture being
  // fetched.
  if (fourCC == 0) return {};
  for (;;) {
    const uint32_t status = Control(MCControl::kGetStatus);
    if (status == 0) return {};
    if ((status & kMCStatusPictureReady) != 0) {
      auto picture = CopyPicture(fourCC, output);
      if (!picture) return kFailed;
      picture->damaged = (status & kMCStatusDamaged) != 0;
      return {.picture = picture};
    }
    if (!wait.Wait()) return kFailed;
  }
}

std::optional<DecodedPicture> CMCDecoder::CopyPicture(FourCC fourCC, std::span<uint8_t> output) {
  const MCPictureInfo* info = nullptr;
  if (Control(MCControl::kGetPictureInfo, 0, &info, sizeof *info) != 0 || !info) {
    return std::nullopt;
  }
  DecodedPicture picture{.width = info->width,
                         .height = info->height,
                         .bytes = GetFrameSize(info->width, info->height, fourCC)};
  // The size comes from the picture itself, which may differ from the track's, so it is checked
  // against the buffer before the library writes there.
  if (picture.bytes == 0 || picture.bytes > output.size()) return std::nullopt;
  if (info->signature == MCPictureInfo::kHasDecodeNumber) picture.decodeNumber = info->decodeNumber;

  const int32_t stride = GetFourCCFrameSize(picture.width, picture.height, fourCC).stride;
  // Asking for bottom-up makes BGRA start at its last row in memory with a negative stride;
  // formats that cannot flip ignore it.
  MCFrameDescriptor target = FillFrameDescriptor(picture.width, picture.height, fourCC,
                                                 output.data(), /*bottomUp=*/true, stride);
  if (Control(MCControl::kCopyPicture, 0, &target, sizeof target) != 0) return std::nullopt;
  return picture;
}

}  // namespace vyr
