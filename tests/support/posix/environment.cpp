#include "tests/support/environment.h"

#include <cstdlib>

#include "platform/text.h"

namespace vyr::test {

void SetEnvironment(std::string_view name, std::u16string_view value) {
  setenv(std::string(name).c_str(), platform::ToUtf8(value).c_str(), 1);
}

}  // namespace vyr::test
