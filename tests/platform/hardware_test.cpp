/*
 * Asks the running computer for its facts and tests only lower bounds and non-empty names, as
 * exact values differ between machines.
 */
#include "platform/hardware.h"

#include <gtest/gtest.h>

#include <future>

namespace vyr::platform {
namespace {

TEST(Hardware, KnowsThisComputersProcessorAndMemory) {
  // A thread of its own shows that the query needs nothing the main thread has set up.
  const ComputerFacts facts = std::async(std::launch::async, QueryComputerFacts).get();
  EXPECT_FALSE(facts.processorName.empty());
  EXPECT_GE(facts.processorCount, 1u);
  EXPECT_GT(facts.memoryBytes, uint64_t{256} << 20);
  // A machine without a display has no list.
  for (const GraphicsAdapter& adapter :
       QueryGraphicsAdapters().value_or(std::vector<GraphicsAdapter>())) {
    EXPECT_FALSE(adapter.description.empty());
  }
}

}  // namespace
}  // namespace vyr::platform
