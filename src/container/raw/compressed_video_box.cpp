/*
 * Takes apart the 'CMP1' box of a RAW sample entry and answers its values by property id. The box
 * is a fixed part, a list of small entries and an optional extension, read in that order because
 * each part starts where the one before it ends. The parts are kept as stored bytes, and most
 * values are decoded by field tables when a query arrives. The extension's optional parts are
 * decoded during Parse, since their positions depend on which of them are present.
 */
#include "container/raw/compressed_video_box.h"

#include "container/boxes/box_cursor.h"
#include "container/property_id.h"
#include "container/stored_field.h"

namespace vyr {
namespace {

constexpr FourCC kCmp1 = BoxCode("CMP1");
constexpr size_t kFixedPartSize = 44;
constexpr size_t kEntrySize = 4;  // two bytes and a 16-bit number
// Also sizes the entry list in Parse. The other half of byte 33 is a separate property.
constexpr StoredField kEntryCount = BitsAt(33, 0xF0);
constexpr StoredField kHasExtension = BitsAt(40, 0x80);

constexpr FieldProperty kFixedFields[] = {
    {PZC_PROP_CMP1_WORD8, U16At(8)},
    {PZC_PROP_CMP1_WORD10, U16At(10)},
    {PZC_PROP_CMP1_WORD12, U16At(12)},
    {PZC_PROP_CMP1_DWORD16, U32At(16)},
    {PZC_PROP_CMP1_DWORD20, U32At(20)},
    {PZC_PROP_CMP1_DWORD24, U32At(24)},
    {PZC_PROP_CMP1_DWORD28, U32At(28)},
    {PZC_PROP_CMP1_BYTE32, U8At(32)},
    {PZC_PROP_CMP1_ENTRY_COUNT, kEntryCount},
    {PZC_PROP_CMP1_NIBBLE33, BitsAt(33, 0x0F)},
    {PZC_PROP_CMP1_NIBBLE34HIGH, BitsAt(34, 0xF0)},
    {PZC_PROP_CMP1_NIBBLE34LOW, BitsAt(34, 0x0F)},
    {PZC_PROP_CMP1_FLAG35A, BitsAt(35, 0x80)},
    {PZC_PROP_CMP1_FLAG35B, BitsAt(35, 0x40)},
    {PZC_PROP_CMP1_DWORD36, U32At(36)},
    {PZC_PROP_CMP1_HAS_EXTENSION, kHasExtension},
};

constexpr FieldProperty kEntryFields[] = {
    {PZC_PROP_CMP1_ENTRY_BYTE0, U8At(0)},
    {PZC_PROP_CMP1_ENTRY_BYTE1, U8At(1)},
};

constexpr size_t kExtensionHeaderSize = 8;
constexpr size_t kBitDepthTransformationPadding = 3;
constexpr StoredField kHasBufferModel = BitsAt(4, 0x80);
constexpr StoredField kHasBitDepthTransformation = BitsAt(4, 0x40);
constexpr StoredField kHasUserInfo = BitsAt(7, 0x01);

constexpr FieldProperty kExtensionHeaderFields[] = {
    {PZC_PROP_CMP1EXT_VALUE, U32At(0)},
    {PZC_PROP_CMP1EXT_HAS_BUFFER_MODEL, kHasBufferModel},
    {PZC_PROP_CMP1EXT_HAS_BIT_DEPTH_TRANSFORMATION, kHasBitDepthTransformation},
    {PZC_PROP_CMP1EXT_HAS_USER_INFO, kHasUserInfo},
};

}  // namespace

bool PzvPZXMainExtension::Parse(ByteSpan bytes) {
  ByteReader reader(bytes);
  // The parts carry no offsets, so the flags and this reading order alone place them. With a
  // buffer model and user info but no bit depth part, the model takes bytes 8 to 31, the length 32
  // to 35, and the user bytes start at 36.
  m_header = CopyOf(reader.Bytes(kExtensionHeaderSize));
  if (kHasBufferModel.NumberIn(m_header)) {
    for (uint32_t& value : m_bufferModel.emplace().values) value = reader.U32();
  }
  if (kHasBitDepthTransformation.NumberIn(m_header)) {
    m_bitDepthTransformation.emplace().value = reader.U8();
    // One byte of value and three of padding make four, so the part after it starts at the right
    // place.
    reader.Skip(kBitDepthTransformationPadding);
  }
  if (kHasUserInfo.NumberIn(m_header)) {
    // The length comes first and does not count its own four bytes.
    m_userInfo.emplace().bytes = CopyOf(reader.Bytes(reader.U32()));
  }
  return reader.Ok();
}

std::optional<PzcVAR> PzvPZXMainExtension::GetProperty(uint32_t id) const {
  // The six ids must stay consecutive, because the distance from the first one is the index into
  // the values.
  if (m_bufferModel && id >= PZC_PROP_CMP1EXT_BUFFER_MODEL0 &&
      id <= PZC_PROP_CMP1EXT_BUFFER_MODEL5) {
    return PzcVAR(m_bufferModel->values[id - PZC_PROP_CMP1EXT_BUFFER_MODEL0]);
  }
  if (m_bitDepthTransformation && id == PZC_PROP_CMP1EXT_BIT_DEPTH_TRANSFORMATION) {
    return PzcVAR(m_bitDepthTransformation->value);
  }
  if (m_userInfo && id == PZC_PROP_CMP1EXT_USER_INFO_LENGTH) {
    return PzcVAR(static_cast<uint32_t>(m_userInfo->bytes.size()));
  }
  // Empty user info still answers its length, 0, but has no bytes to answer.
  if (m_userInfo && id == PZC_PROP_CMP1EXT_USER_INFO && !m_userInfo->bytes.empty()) {
    return PzcVAR(m_userInfo->bytes);
  }
  return ReadListedField(kExtensionHeaderFields, id, m_header);
}

bool PzvPZXCompressedVideoBox::Parse(ByteSpan bytes) {
  const auto box = FirstBox(bytes);
  if (!box || box->type != kCmp1) return false;
  // The reader covers all bytes given and not just box->bytes, so the entries and the extension
  // may run past the size that the box states. The raw answer in m_box ends with the box itself.
  ByteReader reader(bytes);
  m_box = CopyOf(box->bytes);
  m_fixedPart = CopyOf(reader.Bytes(kFixedPartSize));
  m_entries = CopyOf(reader.Bytes(kEntryCount.NumberIn(m_fixedPart) * kEntrySize));
  if (!reader.Ok()) return false;
  // A box without an extension is complete here, and m_extension stays unset.
  if (!kHasExtension.NumberIn(m_fixedPart)) return true;
  m_extension = PzvPZXMainExtension();
  return m_extension->Parse(reader.Rest());
}

std::optional<PzcVAR> PzvPZXCompressedVideoBox::GetProperty(uint32_t id, uint32_t tag,
                                                            uint32_t index) const {
  if (id == PZC_PROP_RAW && tag == kCmp1) return PzcVAR(m_box);
  if (auto field = ReadListedField(kFixedFields, id, m_fixedPart)) return field;
  if (auto field = GetListProperty(id, index)) return field;
  return m_extension ? m_extension->GetProperty(id) : std::nullopt;
}

std::optional<PzcVAR> PzvPZXCompressedVideoBox::GetListProperty(uint32_t id, uint32_t index) const {
  // Entry 2 takes bytes 8 to 11 of the list. An index past the end gives nothing, and GetProperty
  // then goes on to the extension.
  const auto entry = Slice(m_entries, uint64_t{index} * kEntrySize, kEntrySize);
  if (!entry) return std::nullopt;
  if (id != PZC_PROP_CMP1_ENTRY) return ReadListedField(kEntryFields, id, *entry);
  std::vector<uint8_t> inHostOrder = CopyOf(*entry);
  // Just the last two bytes form a number; the first two are single bytes and have no order to
  // change.
  ToHostOrder(std::span(inHostOrder).last(sizeof(uint16_t)), sizeof(uint16_t));
  return PzcVAR(inHostOrder);
}

}  // namespace vyr
