#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "clipinfo/image_library.h"
#include "clipinfo/optra_record.h"

namespace vyr {

struct JQVMetadataItem {
  jqv::ItemKind kind{};
  std::u16string firstText;
  std::u16string valueText;
  std::u16string thirdText;
};

// Reads the tags, raw blocks and metadata items of a clip file through the image library. `path`
// is a query path such as u"$(MAKERNOTE)/{ushort=0x0034}[17]". A path that the file lacks, or
// whose value has another type, gives nothing.
class HulJQVParser {
 public:
  virtual ~HulJQVParser() = default;

  // Copies the item list; true when it is not empty.
  virtual bool GetItems(std::vector<JQVMetadataItem>& items) const = 0;
  virtual size_t GetItemCount() const = 0;
  // Owned by the parser; null when the index is not below the count.
  virtual const JQVMetadataItem* GetItem(size_t index) const = 0;

  // Copy the text, terminated, into the buffer. A text that does not fit is cut and gives false.
  // The narrow text is in the system code page and never longer than 127 bytes.
  virtual bool GetStringA(const char16_t* path, std::span<char> buffer) const = 0;
  virtual bool GetStringW(const char16_t* path, std::span<char16_t> buffer) const = 0;

  virtual std::optional<uint32_t> GetUInt32(const char16_t* path) const = 0;
  virtual std::optional<uint16_t> GetUInt16(const char16_t* path) const = 0;
  virtual std::optional<std::vector<uint32_t>> GetUInt32Array(const char16_t* path) const = 0;
  virtual std::optional<std::vector<uint16_t>> GetUInt16Array(const char16_t* path) const = 0;
  virtual std::optional<std::vector<uint8_t>> GetBytes(const char16_t* path) const = 0;
  virtual std::optional<std::vector<uint8_t>> GetRawBlock(uint32_t id) const = 0;
  virtual bool HasMakerNote() const = 0;
};

class HulJQVParser_Impl final : public HulJQVParser {
 public:
  // Lists the document's metadata items.
  HulJQVParser_Impl(ComPtr<jqv::IFactory> factory, ComPtr<jqv::IDocument> document);

  bool GetItems(std::vector<JQVMetadataItem>& items) const override;
  size_t GetItemCount() const override;
  const JQVMetadataItem* GetItem(size_t index) const override;
  bool GetStringA(const char16_t* path, std::span<char> buffer) const override;
  bool GetStringW(const char16_t* path, std::span<char16_t> buffer) const override;
  std::optional<uint32_t> GetUInt32(const char16_t* path) const override;
  std::optional<uint16_t> GetUInt16(const char16_t* path) const override;
  std::optional<std::vector<uint32_t>> GetUInt32Array(const char16_t* path) const override;
  std::optional<std::vector<uint16_t>> GetUInt16Array(const char16_t* path) const override;
  std::optional<std::vector<uint8_t>> GetBytes(const char16_t* path) const override;
  std::optional<std::vector<uint8_t>> GetRawBlock(uint32_t id) const override;
  bool HasMakerNote() const override;

  // The text in the system code page; nothing when it takes more than 127 bytes.
  std::optional<std::string> GetString(const char16_t* path) const;
  std::optional<std::u16string> GetWString(const char16_t* path) const;

  // Whether the maker note holds a valid lens calibration. `record` may be null; otherwise it is
  // cleared and, on success, filled. ApplyLensTypeParams adds what the maker note does not carry.
  bool GetLensCalibration(OPTRA_T* record) const;

 private:
  // A holder with the value at `path`; null when there is none, or none of that type.
  ComPtr<jqv::IValue> Query(const char16_t* path) const;
  ComPtr<jqv::IValue> Query(const char16_t* path, jqv::ValueType type) const;

  ComPtr<jqv::IFactory> m_factory;
  ComPtr<jqv::IDocument> m_document;
  std::vector<JQVMetadataItem> m_items;
};

// Null when the image library is not loaded or cannot open the file.
std::unique_ptr<HulJQVParser_Impl> CreateJQVParser(const std::u16string& path);

}  // namespace vyr
