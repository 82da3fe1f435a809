/*
 * Converts frames row by row on a set of waiting threads. Configure picks a row converter from a
 * fixed table, and Convert publishes the frame under the mutex, wakes the workers and sleeps until
 * none is using it. Workers claim rows through the atomic m_nextRow without holding the mutex,
 * which guards the counters for joining and leaving a frame. The destructor uses the same counters
 * to get a waiting Convert out before it joins the threads.
 */
#include "colour/fourcc_converter.h"

#include <algorithm>
#include <cstring>

#include "colour/v210_converter.h"
#include "foundation/host_environment.h"

namespace vyr {
namespace {

constexpr size_t kR24PPixelBytes = 3;
constexpr size_t kXrgbPixelBytes = 4;

void ConvertV216RowToV210(uint8_t* dst, const uint8_t* src, size_t width, size_t dstRowBytes) {
  // Builds a converter for a picture one row high on each call, so workers share no converter
  // object.
  Cv216v210Converter(width, 1, dstRowBytes, width * kV216PixelBytes).ConvertRow(dst, src);
}

size_t XrgbRowBytes(size_t width) { return width * kXrgbPixelBytes; }

void ConvertR24PRowToXrgb(uint8_t* dst, const uint8_t* src, size_t width, size_t dstRowBytes) {
  // The first pixel is copied by itself, as a load that starts a byte early would read in front of
  // the row.
  dst[0] = 0;
  std::copy_n(src, kR24PPixelBytes, dst + 1);
  // Every later pixel is one load that starts a byte early, with that byte cleared.
  for (size_t x = 1; x < width; ++x) {
    uint32_t pixel;
    // For x = 1 this loads bytes 2 to 5, and byte 2 still belongs to pixel 0. The last load ends
    // exactly at the end of the source row.
    std::memcpy(&pixel, src + x * kR24PPixelBytes - 1, sizeof pixel);
    // Clears the byte that comes first in memory, which holds on a little-endian machine.
    pixel &= 0xFFFFFF00;
    std::memcpy(dst + x * kXrgbPixelBytes, &pixel, sizeof pixel);
  }
  // Convert has checked dstRowBytes against XrgbRowBytes, so the range cannot run backwards.
  std::fill(dst + XrgbRowBytes(width), dst + dstRowBytes, 0);
}

}  // namespace

struct CThConvertFourCC::Repacking {
  FourCC src;
  FourCC dst;
  size_t srcPixelBytes;
  size_t (*leastDstRowBytes)(size_t width);
  void (*convertRow)(uint8_t* dst, const uint8_t* src, size_t width, size_t dstRowBytes);
  bool flip;
};

CThConvertFourCC::~CThConvertFourCC() {
  {
    std::unique_lock lock(m_mutex);
    m_stop = true;
    // Workers that are still asleep will leave without joining the frame, so a Convert that waited
    // for them would never wake.
    m_pendingStarts = 0;
    m_start.notify_all();
    m_done.notify_all();
    // Convert still touches the members after its wait, so they must outlive it.
    m_done.wait(lock, [this] { return !m_converting; });
  }
  for (std::thread& worker : m_workers) worker.join();
}

// Counts the workers that exist, so a repeated call starts only those that are missing.
void CThConvertFourCC::StartWorkers() {
  while (m_workers.size() < GetWorkerCount()) m_workers.emplace_back([this] { WorkerLoop(); });
}

bool CThConvertFourCC::Configure(FourCC srcFourCC, FourCC dstFourCC) {
  static constexpr Repacking kRepackings[] = {
      {PixelCode("v216"), PixelCode("v210"), kV216PixelBytes, Cv210Converter::PackedRowBytes,
       ConvertV216RowToV210, /*flip=*/false},
      {PixelCode("R24P"), PixelCode("xrgb"), kR24PPixelBytes, XrgbRowBytes, ConvertR24PRowToXrgb,
       /*flip=*/true},
  };
  m_repacking = nullptr;
  for (const Repacking& repacking : kRepackings) {
    if (repacking.src == srcFourCC && repacking.dst == dstFourCC) m_repacking = &repacking;
  }
  return m_repacking != nullptr;
}

bool CThConvertFourCC::Convert(int32_t width, int32_t height, const void* src, void* dst,
                               int32_t dstRowBytes) {
  std::unique_lock lock(m_mutex);
  // The sign tests come before the casts to size_t, which would turn a negative number into a huge
  // one.
  if (!m_repacking || m_workers.empty() || width < 1 || height < 0 || dstRowBytes < 0 ||
      static_cast<size_t>(dstRowBytes) < m_repacking->leastDstRowBytes(width)) {
    return false;
  }
  // An empty frame succeeds before the pointers are looked at, so they may be null.
  if (height == 0) return true;
  if (!src || !dst) return false;

  // No worker is in a frame at this point, and the mutex makes these values visible to each one
  // that joins later.
  m_frame = {.src = static_cast<const uint8_t*>(src),
             .dst = static_cast<uint8_t*>(dst),
             .width = static_cast<size_t>(width),
             .height = static_cast<size_t>(height),
             .dstRowBytes = static_cast<size_t>(dstRowBytes)};
  m_nextRow = 0;
  m_pendingStarts = m_workers.size();
  m_converting = true;
  m_start.notify_all();

  // Even when stopped, the frames stay in use until the last worker has left them.
  m_done.wait(lock, [this] { return m_pendingStarts == 0 && m_busyWorkers == 0; });
  m_converting = false;
  m_done.notify_all();
  // Workers finish each row they claim, so once none is busy a counter at or past the height means
  // that the whole frame is written.
  return m_nextRow >= m_frame.height;
}

void CThConvertFourCC::WorkerLoop() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_start.wait(lock, [this] { return m_pendingStarts > 0 || m_stop; });
    if (m_stop) return;
    --m_pendingStarts;
    // Raised before the mutex is released, so that Convert cannot return while this worker uses
    // the frame.
    ++m_busyWorkers;

    lock.unlock();
    ConvertRemainingRows();
    lock.lock();

    // No row is left, so the frame need not wait for workers that have yet to wake.
    m_pendingStarts = 0;
    if (--m_busyWorkers == 0) m_done.notify_all();
  }
}

void CThConvertFourCC::ConvertRemainingRows() {
  const Frame frame = m_frame;
  const Repacking& repacking = *m_repacking;
  while (!m_stop) {
    // The atomic increment gives each row to one worker. Each worker that finds no row left still
    // raises the counter, so it can end above the height.
    const size_t row = m_nextRow++;
    if (row >= frame.height) return;
    // With flip and a height of 1080, source row 0 goes to destination row 1079.
    const size_t dstRow = repacking.flip ? frame.height - 1 - row : row;
    repacking.convertRow(frame.dst + dstRow * frame.dstRowBytes,
                         frame.src + row * frame.width * repacking.srcPixelBytes, frame.width,
                         frame.dstRowBytes);
  }
}

}  // namespace vyr
