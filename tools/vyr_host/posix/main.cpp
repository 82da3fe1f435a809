#include <csignal>
#include <vector>

#include "tools/vyr_host/run.h"

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);  // A limit on file sizes then fails the write, like a full disk.
  return vyr::host_tool::Run(std::vector<std::string>(argv + 1, argv + argc));
}
