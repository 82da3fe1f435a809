#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "abi/fourcc.h"

namespace vyr {

// Repacks whole frames from the engine's working format into the host's, on threads of its own.
// Rows are handed out one at a time, so that a fast worker takes more of them.
//
// Call StartWorkers and Configure once, then Convert from one thread at a time.
class CThConvertFourCC {
 public:
  CThConvertFourCC() = default;
  CThConvertFourCC(const CThConvertFourCC&) = delete;
  CThConvertFourCC& operator=(const CThConvertFourCC&) = delete;

  // Stops and joins the workers. A frame in work is abandoned: its Convert answers false.
  ~CThConvertFourCC();

  // Starts one worker per hardware thread; throws std::system_error when one cannot be started.
  void StartWorkers();

  // Accepts 'v216' to 'v210', and 'R24P' to 'xrgb' (which is written bottom-up). Any other pair
  // answers false and leaves the converter unconfigured.
  bool Configure(FourCC srcFourCC, FourCC dstFourCC);

  // Converts one frame whose source rows follow each other without gaps. The bytes of a
  // destination row beyond its last pixel are cleared. False, with nothing written, without
  // workers or a configuration, or when a destination row is too short for the width.
  bool Convert(int32_t width, int32_t height, const void* src, void* dst, int32_t dstRowBytes);

 private:
  struct Repacking;

  struct Frame {
    const uint8_t* src = nullptr;
    uint8_t* dst = nullptr;
    size_t width = 0;
    size_t height = 0;
    size_t dstRowBytes = 0;
  };

  void WorkerLoop();
  void ConvertRemainingRows();

  std::vector<std::thread> m_workers;
  const Repacking* m_repacking = nullptr;
  Frame m_frame;
  std::atomic<size_t> m_nextRow = 0;
  std::atomic<bool> m_stop = false;

  std::mutex m_mutex;
  std::condition_variable m_start;
  std::condition_variable m_done;
  size_t m_pendingStarts = 0;  // Workers that may still join the frame.
  size_t m_busyWorkers = 0;    // Workers that have joined it and not yet left.
  bool m_converting = false;   // A caller is inside Convert.
};

}  // namespace vyr
