/*
 * Reads a whole file, undoes the inversion of a ".pin" file in place and has the bytes cut into
 * tokens; these hold copies of their text, so the buffer may go on return.
 */
#include "optra/parameters/expression_file.h"

#include <new>

#include "optra/parameters/print_stdout.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vyr {

std::optional<TokenList> LoadExpressionFile(std::u16string_view path) try {
  auto bytes = platform::ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  if (platform::EqualsIgnoringCase(platform::Extension(path), u".pin")) {
    for (uint8_t& byte : *bytes) byte = ~byte;
  }
  return TokenizeExpressionText({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
} catch (const std::bad_alloc&) {
  PrintOutOfMemory();
  return std::nullopt;
}

}  // namespace vyr
