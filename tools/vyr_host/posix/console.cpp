#include "tools/vyr_host/console.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vyr::host_tool {
namespace {

FILE* realStream = nullptr;
char* held = nullptr;
size_t heldSize = 0;

}  // namespace

const char kNullDevice[] = "/dev/null";

// Only the C stream is exchanged: the report of a crash still reaches the descriptor.
void HoldMessages() {
  if (FILE* memory = open_memstream(&held, &heldSize)) realStream = std::exchange(stderr, memory);
}

std::string ReleaseMessages() {
  if (!realStream) return {};
  std::fclose(std::exchange(stderr, std::exchange(realStream, nullptr)));
  std::string messages(held, heldSize);
  std::free(held);
  return messages;
}

}  // namespace vyr::host_tool
