#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace vyr::host_tool {

// A file that appears whole or not at all: it is written under another name until Commit.
// Every operation throws when it fails.
class OutputFile {
 public:
  explicit OutputFile(std::u16string path);
  ~OutputFile();

  void Write(std::span<const uint8_t> bytes);
  void Write(std::string_view text);

  // Writes numbers as they lie in memory, which is little-endian.
  template <typename Number>
  void WriteNumbers(std::span<const Number> numbers) {
    Write({reinterpret_cast<const uint8_t*>(numbers.data()), numbers.size_bytes()});
  }

  void Commit();

 private:
  [[noreturn]] void Fail(std::string reason) const;

  std::u16string m_path;
  std::u16string m_draftPath;
  std::optional<platform::File> m_draft;
};

}  // namespace vyr::host_tool
