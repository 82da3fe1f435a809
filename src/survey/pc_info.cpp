#include "survey/pc_info.h"

#include <thread>

namespace vyr {
namespace {

void QueryPCInfoThread(PCInfoRecord& record) noexcept try {
  record = platform::QueryComputerFacts();
} catch (...) {
  // An exception that left the thread would end the host; the record stays empty instead.
}

void QueryGPUList(std::vector<GpuInfo>& gpus) {
  if (auto adapters = platform::QueryGraphicsAdapters()) gpus = std::move(*adapters);
}

}  // namespace

void CPCInfo::Gather() {
  // A thread of its own can choose its COM apartment, whatever the host's thread has chosen.
  std::thread(QueryPCInfoThread, std::ref(computer)).join();
  QueryGPUList(gpus);
}

}  // namespace vyr
