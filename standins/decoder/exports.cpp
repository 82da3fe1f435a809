// Both libraries are built from this file; each exports one of the two functions.
#include <type_traits>

#include "standins/decoder/decoder_object.h"

using namespace vyr;

extern "C" MCDecoderObject* createDecoderAVC(const MCAvcSettings*, intptr_t, intptr_t) {
  return decoder::CreateDecoderObject(AV_CODEC_ID_H264, kAvcStreamRecord);
}

extern "C" MCDecoderObject* createDecoderHEVC(intptr_t, intptr_t, const MCHevcSettings*) {
  return decoder::CreateDecoderObject(AV_CODEC_ID_HEVC, kHevcStreamRecord);
}

static_assert(std::is_same_v<decltype(createDecoderAVC), CreateDecoderAVCFunction>);
static_assert(std::is_same_v<decltype(createDecoderHEVC), CreateDecoderHEVCFunction>);
