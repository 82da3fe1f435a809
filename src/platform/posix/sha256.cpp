#include "platform/sha256.h"

#include <memory>

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/sha.h>
}

namespace vyr::platform {

std::optional<Sha256Digest> Sha256(std::span<const uint8_t> bytes) {
  const std::unique_ptr<AVSHA, decltype(&av_free)> state(av_sha_alloc(), av_free);
  if (!state || av_sha_init(state.get(), 256) != 0) return std::nullopt;
  if (!bytes.empty()) av_sha_update(state.get(), bytes.data(), bytes.size());
  Sha256Digest digest;
  av_sha_final(state.get(), digest.data());
  return digest;
}

}  // namespace vyr::platform
