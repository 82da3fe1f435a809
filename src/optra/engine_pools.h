// The two pools that an engine keeps beside its core's map-building pool.
#pragma once

#include "optra/remap/remap_rows.h"
#include "optra/row_bands.h"

namespace vyr {

// Renders frames.
class KroOptraQueueThread final : public KroQueueThread {
 public:
  using KroQueueThread::KroQueueThread;

  // Chooses the row function anew, so that it follows the frame's formats.
  void Run(const RemapFrame& frame) {
    const RowFunction remapRows =
        SelectRowFunction(frame.source.GetFormat(), frame.outputFormat, GetOptraSimdLevel());
    RunInBands(*this, frame.output.height,
               [&](int first, int end) { remapRows(frame, first, end); });
  }
};

// Renders no-conversion previews.
class KroFastSwapLeftRightQueueThread final : public KroQueueThread {
 public:
  using KroQueueThread::KroQueueThread;

  void RunRows(const RowRangeFunction& function, int rowCount) {
    RunInBands(*this, rowCount, function);
  }
};

}  // namespace vyr
