// Runs a fuzz target once on every file given, and on every file in the folders given.
#include <cstdio>

#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"
#include "tests/support/environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using namespace vyr::platform;

// Answers the number of inputs; throws when one cannot be read.
int Replay(const std::u16string& path) {
  if (IsFolder(path)) {
    int inputs = 0;
    for (const auto& name : ListFolder(path)) inputs += Replay(JoinPath(path, name));
    return inputs;
  }
  std::fprintf(stderr, "Replaying %s\n", ToUtf8(path).c_str());
  const auto bytes = ReadWholeFile(path).value();
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const vyr::test::Sandbox sandbox;
  int inputs = 0;
  for (int i = 1; i < argc; ++i) inputs += Replay(ToUtf16(argv[i]));
  return inputs > 0 ? 0 : 1;
}
