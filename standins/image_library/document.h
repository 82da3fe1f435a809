#pragma once

#include "standins/image_library/clip_metadata.h"

namespace vyr::image_library {

// Answers from what was read when it was opened; it keeps no file open.
class Document final : public Object<jqv::IDocument> {
 public:
  explicit Document(ClipMetadata clip) : m_clip(std::move(clip)) {}

  Result GetValue(const char16_t* path, jqv::IValue* holder) noexcept override;
  Result GetRawBlock(uint32_t id, jqv::IRawBlock* holder) noexcept override;
  Result GetMetadataList(jqv::IValue* holder) noexcept override;

 private:
  ClipMetadata m_clip;
};

}  // namespace vyr::image_library
