#include <vector>

#include "platform/text.h"
#include "platform/windows/wide_text.h"
#include "tools/vyr_host/run.h"

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i)
    words.push_back(vyr::platform::ToUtf8(vyr::platform::FromWide(argv[i])));
  return vyr::host_tool::Run(words);
}
