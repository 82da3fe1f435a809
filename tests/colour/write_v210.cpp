// write_v210 WIDTH FILE: the repacked noise frame of that width.

#include <string>

#include "platform/file.h"
#include "platform/text.h"
#include "tests/colour/noise_frame.h"

int main(int argc, char** argv) {
  using namespace vyr;
  if (argc != 3) return 2;
  const test::NoiseFrame frame(std::stoi(argv[1]));
  return frame.converted && platform::WriteWholeFile(platform::ToUtf16(argv[2]), frame.v210) ? 0
                                                                                             : 1;
}
