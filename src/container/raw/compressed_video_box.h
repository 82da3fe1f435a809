#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "container/byte_reader.h"
#include "container/variant.h"

// The parameters of the RAW codec. Each Parse takes the bytes from its structure to the end of the
// sample entry and is false when something that the structure announces does not fit them.
namespace vyr {

// The optional end of a 'CMP1' box: buffer model, bit-depth transformation and user data.
class PzvPZXMainExtension {
 public:
  bool Parse(ByteSpan bytes);
  std::optional<PzcVAR> GetProperty(uint32_t id) const;

 private:
  // Each as stored; empty when it is absent.
  std::vector<uint8_t> m_header;
  std::vector<uint8_t> m_bufferModel;
  std::vector<uint8_t> m_bitDepthTransformation;
  std::optional<std::vector<uint8_t>> m_userInfo;
};

// A 'CMP1' box.
class PzvPZXCompressedVideoBox {
 public:
  bool Parse(ByteSpan bytes);
  std::optional<PzcVAR> GetProperty(uint32_t id, uint32_t tag, uint32_t index) const;

 private:
  std::optional<PzcVAR> GetListProperty(uint32_t id, uint32_t index) const;

  std::vector<uint8_t> m_box;
  std::vector<uint8_t> m_fixedPart;
  std::vector<uint8_t> m_entries;
  std::optional<PzvPZXMainExtension> m_extension;
};

}  // namespace vyr
