// What the computer is made of. A fact that the system does not give stays empty or zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vyr::platform {

struct ComputerFacts {
  std::u16string productName;
  std::u16string productVendor;
  std::u16string boardManufacturer;
  std::u16string boardProduct;
  std::u16string processorName;  // Of the first processor.
  uint64_t processorCount = 0;   // Packages, not cores.
  uint64_t memoryBytes = 0;
};

// On Windows this enters a multithreaded COM apartment, so call it on a thread of your own.
ComputerFacts QueryComputerFacts();

struct GraphicsAdapter {
  std::u16string description;
  uint64_t dedicatedMemoryBytes = 0;
};

// The hardware adapters in the system's order; none when they cannot be listed.
std::optional<std::vector<GraphicsAdapter>> QueryGraphicsAdapters();

}  // namespace vyr::platform
