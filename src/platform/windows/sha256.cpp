/*
 * Hashes a byte range with SHA-256 through the system's CNG library, opening a provider for each
 * call.
 */
#include "platform/sha256.h"

#include <windows.h>

#include <bcrypt.h>

namespace vyr::platform {

std::optional<Sha256Digest> Sha256(std::span<const uint8_t> bytes) {
  BCRYPT_ALG_HANDLE provider = nullptr;
  // The hash call takes a 32-bit length, so a longer input is refused before a provider is opened.
  if (bytes.size() > ULONG_MAX || !BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(
                                      &provider, BCRYPT_SHA256_ALGORITHM, nullptr, 0))) {
    return std::nullopt;
  }
  Sha256Digest digest;
  const NTSTATUS status = BCryptHash(provider, nullptr, 0, const_cast<uint8_t*>(bytes.data()),
                                     bytes.size(), digest.data(), digest.size());
  // Closed before the status is examined, so success and failure both release it.
  BCryptCloseAlgorithmProvider(provider, 0);
  if (!BCRYPT_SUCCESS(status)) return std::nullopt;
  return digest;
}

}  // namespace vyr::platform
