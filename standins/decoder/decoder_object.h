#pragma once

#include "abi/decoder_library.h"
#include "standins/decoder/libav.h"

namespace vyr::decoder {

// A decoder behind the table of C functions, which ends with its `free` entry; null on failure.
MCDecoderObject* CreateDecoderObject(AVCodecID codec, MCStreamRecordLayout streamRecord) noexcept;

}  // namespace vyr::decoder
