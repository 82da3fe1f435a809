// The two pools that an engine keeps beside its core's map-building pool.
#pragma once

#include "optra/remap/remap_rows.h"
#include "optra/row_bands.h"

namespace vyr {

// A pool that takes a function of rows in place of a task object.
class KroTaskQueueThread : private KroQueueThread {
 public:
  using KroQueueThread::GetActiveThreadCount;
  using KroQueueThread::GetThreadCount;
  using KroQueueThread::KroQueueThread;
  using KroQueueThread::SetActiveThreadCount;

 protected:
  void RunRows(const RowRangeFunction& function, int rowCount) {
    RunInBands(*this, rowCount, function);
  }
};

// Renders frames.
class KroOptraQueueThread final : public KroTaskQueueThread {
 public:
  using KroTaskQueueThread::KroTaskQueueThread;

  // Chooses the row function anew, so that it follows the frame's formats.
  void Run(const RemapFrame& frame) {
    const RowFunction remapRows =
        SelectRowFunction(frame.source.GetFormat(), frame.outputFormat, GetOptraSimdLevel());
    RunRows([&](int first, int end) { remapRows(frame, first, end); }, frame.output.height);
  }
};

// Renders no-conversion previews.
class KroFastSwapLeftRightQueueThread final : public KroTaskQueueThread {
 public:
  using KroTaskQueueThread::KroTaskQueueThread;
  using KroTaskQueueThread::RunRows;
};

}  // namespace vyr
