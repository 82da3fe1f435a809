#pragma once

#include <cstdint>

namespace vyr::test {

// What "scripted_matching.dll" answers, and what it has been asked. Its export "Script" answers
// the address of the one record.
struct MatchingScript {
  uint32_t initializeAnswer = 0;
  uint32_t createAnswer = 0;
  uint32_t matchAnswer = 0;

  int initializeCalls = 0;
  int matchCalls = 0;
  int liveTransforms = 0;
};

}  // namespace vyr::test
