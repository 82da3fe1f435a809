#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "container/byte_reader.h"
#include "container/variant.h"

// The parameters of the RAW codec. Each Parse takes the bytes from its structure to the end of the
// sample entry and is false when something that the structure announces does not fit them.
namespace vyr {

struct tagCMP1_BUFFER_MODEL_INFO {
  std::array<uint32_t, 6> values;
};

struct tagCMP1_BIT_DEPTH_TRANSFORMATION_INFO {
  uint8_t value;
};

struct tagCMP1_USER_INFO {
  std::vector<uint8_t> bytes;
};

// The optional end of a 'CMP1' box. Its header says which of the three parts follow.
class PzvPZXMainExtension {
 public:
  bool Parse(ByteSpan bytes);
  std::optional<PzcVAR> GetProperty(uint32_t id) const;

 private:
  std::vector<uint8_t> m_header;  // as stored
  std::optional<tagCMP1_BUFFER_MODEL_INFO> m_bufferModel;
  std::optional<tagCMP1_BIT_DEPTH_TRANSFORMATION_INFO> m_bitDepthTransformation;
  std::optional<tagCMP1_USER_INFO> m_userInfo;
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
