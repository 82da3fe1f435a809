#include "tests/colour/scripted_matching.h"

#include "abi/color_matching_library.h"

namespace vyr::test {

using namespace abi;

static MatchingScript g_script;

extern "C" {

MatchingScript* Script() { return &g_script; }

uint32_t TNCInitialize(const TncInitRecord*) {
  ++g_script.initializeCalls;
  return g_script.initializeAnswer;
}

uint32_t TNCTerminate() { return kTncOk; }

// Hands out a transform even when it fails.
uint32_t TNCCreateColorMatchingXform(const TncProfile*, const TncProfile*, const TncProfile*,
                                     TncTransform* transform, void*, uint32_t, uint32_t, uint16_t) {
  ++g_script.liveTransforms;
  *transform = &g_script;
  return g_script.createAnswer;
}

uint32_t TNCMatchPixmap(TncTransform, const TncPixmap*, const TncPixmap*, void*, uint32_t) {
  ++g_script.matchCalls;
  return g_script.matchAnswer;
}

uint32_t TNCDisposeXform(TncTransform) {
  --g_script.liveTransforms;
  return kTncOk;
}

}  // extern "C"

}  // namespace vyr::test
