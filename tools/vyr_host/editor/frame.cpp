/*
 * Makes frames with a reference count and reuses the memory of the one disposed of last.
 * CreateFrame hands out the first reference, and the DisposeFrame that gives up the last one moves
 * the frame into a single spare slot, which frees the frame held there before.
 */
#include "tools/vyr_host/editor/frame.h"

#include <mutex>
#include <new>
#include <utility>

namespace vyr::editor {
namespace {

constexpr int32_t kLargestSide = 32768;

std::atomic<int> liveFrames = 0;

// The frame disposed of last, kept for its memory.
std::unique_ptr<OpaqueHostFrame> ExchangeSpare(std::unique_ptr<OpaqueHostFrame> frame) {
  static std::mutex mutex;
  static std::unique_ptr<OpaqueHostFrame> spare;
  const std::lock_guard lock(mutex);
  return std::exchange(spare, std::move(frame));
}

int32_t PackedRowBytes(HostPixelFormat format, int32_t width) {
  switch (format) {
    case HostPixelFormat::kYuy2:
      return 2 * width;
    case HostPixelFormat::kV210:
      // Rows come in blocks of 48 pixels and 128 bytes, rounded up: a width of 1920 gives 40
      // blocks or 5120 bytes, and a width of 50 gives 2 blocks or 256 bytes.
      return 128 * ((width + 47) / 48);
    case HostPixelFormat::kXrgb8:
    case HostPixelFormat::kBgra8:
      return 4 * width;
    default:
      return 0;
  }
}

}  // namespace

HostFrame CreateFrame(const FrameFormat& format, int32_t rowPadding) {
  const auto isSide = [](int32_t side) { return side > 0 && side <= kLargestSide; };
  if (!isSide(format.width) || !isSide(format.height)) return nullptr;
  const int32_t packed = PackedRowBytes(format.pixelFormat, format.width);
  if (packed == 0) return nullptr;

  auto frame = std::make_unique<OpaqueHostFrame>();
  frame->format = format;
  frame->rowBytes = packed + rowPadding;
  frame->byteCount = size_t(frame->rowBytes) * format.height;
  // This empties the slot, so a spare of another size is freed here. Equal byte counts are enough
  // for reuse: 1920x1080 takes 8294400 bytes in both four-byte formats when the padding is the
  // same.
  if (const auto spare = ExchangeSpare(nullptr); spare && spare->byteCount == frame->byteCount) {
    frame->pixels = std::move(spare->pixels);
  } else {
    frame->pixels.reset(new (std::nothrow) uint8_t[frame->byteCount]);
  }
  if (!frame->pixels) return nullptr;
  ++liveFrames;
  return frame.release();
}

HostFrame ShareFrame(HostFrame frame) {
  ++frame->references;
  return frame;
}

void DisposeFrame(HostFrame frame) {
  if (!frame || --frame->references > 0) return;
  --liveFrames;
  ExchangeSpare(std::unique_ptr<OpaqueHostFrame>(frame));
}

int LiveFrames() { return liveFrames; }

}  // namespace vyr::editor
