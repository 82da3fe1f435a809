#pragma once

#include <vector>

#include "platform/hardware.h"

namespace vyr {

using PCInfoRecord = platform::ComputerFacts;
using GpuInfo = platform::GraphicsAdapter;

// The facts about the computer that every usage message carries.
struct CPCInfo {
  // Asks the system, and returns when it has answered. What it does not tell stays empty.
  void Gather();

  PCInfoRecord computer;
  std::vector<GpuInfo> gpus;
};

}  // namespace vyr
