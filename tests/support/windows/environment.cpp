#include "tests/support/environment.h"

#include <cstdlib>

#include "platform/text.h"
#include "platform/windows/wide_text.h"

namespace vyr::test {

void SetEnvironment(std::string_view name, std::u16string_view value) {
  _wputenv_s(platform::ToWide(platform::ToUtf16(name)).c_str(), platform::ToWide(value).c_str());
}

}  // namespace vyr::test
