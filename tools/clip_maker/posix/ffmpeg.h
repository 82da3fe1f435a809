#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "platform/file.h"
#include "tools/clip_maker/file/box_writer.h"

namespace vyr::clip_maker {

// One run of the ffmpeg program, from bytes to bytes. Failures throw std::runtime_error; ffmpeg
// adds its own reasons on standard error.
class Ffmpeg {
 public:
  // Options are separated by blanks and never pass through a shell.
  Ffmpeg(const std::string& inputOptions, const std::string& outputOptions);
  Ffmpeg(const Ffmpeg&) = delete;
  ~Ffmpeg();

  Ffmpeg& Feed(ByteView input);

  // Ends the input, waits, and answers the output.
  Bytes Finish();

 private:
  bool Wait();

  std::u16string m_outputPath;
  std::optional<platform::File> m_input;
  pid_t m_process = 0;
};

}  // namespace vyr::clip_maker
