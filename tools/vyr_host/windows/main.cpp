#include <chrono>
#include <thread>
#include <vector>

#include "platform/text.h"
#include "platform/windows/wide_text.h"
#include "tools/vyr_host/run.h"

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i)
    words.push_back(vyr::platform::ToUtf8(vyr::platform::FromWide(argv[i])));
  const int result = vyr::host_tool::Run(words);
  // The plug-in's threads that were joined last may still be ending inside the system, and Wine's
  // end of a process can fault on such a thread: a moment's wait lets them go.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return result;
}
