// A decoder library that hands out whatever object the test has given it.
#include "abi/decoder_library.h"

namespace {
vyr::MCDecoderObject* decoderObject = nullptr;
}

extern "C" void SetDecoderObject(vyr::MCDecoderObject* object) { decoderObject = object; }

extern "C" vyr::MCDecoderObject* createDecoderAVC(const vyr::MCAvcSettings* settings, intptr_t,
                                                  intptr_t) {
  return settings ? decoderObject : nullptr;
}

extern "C" vyr::MCDecoderObject* createDecoderHEVC(intptr_t, intptr_t,
                                                   const vyr::MCHevcSettings* settings) {
  return settings && settings->first == ~uint64_t{0} ? decoderObject : nullptr;
}
