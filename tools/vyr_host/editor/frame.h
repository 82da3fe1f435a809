#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "abi/host_suites.h"

// What a HostFrame points to.
struct vyr::OpaqueHostFrame {
  std::span<const uint8_t> Bytes() const { return {pixels.get(), byteCount}; }

  // Rows in the order of memory: an xrgb frame's first row is the picture's last.
  const uint8_t* Row(int32_t y) const { return pixels.get() + size_t(y) * rowBytes; }

  FrameFormat format = {};
  int32_t rowBytes = 0;
  size_t byteCount = 0;
  std::unique_ptr<uint8_t[]> pixels;
  std::atomic<int> references = 1;
};

namespace vyr::editor {

// Null for a format or a size that no frame can have. The pixels are not cleared: as in an editor,
// they may be those of a frame that was disposed of.
HostFrame CreateFrame(const FrameFormat& format, int32_t rowPadding);

// Adds a reference; each one is given up by DisposeFrame.
HostFrame ShareFrame(HostFrame frame);
void DisposeFrame(HostFrame frame);

// How many frames have been made and not disposed of.
int LiveFrames();

struct FrameDisposer {
  void operator()(HostFrame frame) const { DisposeFrame(frame); }
};
using Frame = std::unique_ptr<OpaqueHostFrame, FrameDisposer>;

}  // namespace vyr::editor
