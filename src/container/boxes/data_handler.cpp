/*
 * Opens a file together with its size and reads blocks checked against that size.
 */
#include "container/boxes/data_handler.h"

namespace vyr {

std::optional<PzcDataHandler> PzcDataHandler::Open(std::u16string_view path) {
  auto file = platform::File::Open(path);
  const auto size = file ? file->Size() : std::nullopt;
  if (!size) return std::nullopt;
  return PzcDataHandler(std::move(*file), *size);
}

std::optional<std::vector<uint8_t>> PzcDataHandler::ReadBlock(uint64_t offset,
                                                              uint64_t size) const {
  // Comparing with the difference avoids an overflowing sum: in a file of 100 bytes, offset 90
  // allows at most 10.
  if (offset > m_size || size > m_size - offset) return std::nullopt;
  std::vector<uint8_t> block(size);
  if (!Read(offset, block)) return std::nullopt;
  return block;
}

}  // namespace vyr
