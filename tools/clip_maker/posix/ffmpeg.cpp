/*
 * Runs ffmpeg as a child process that reads from a pipe and writes to a temporary file. The
 * constructor starts it, Feed sends input and Finish closes the pipe, waits and reads the file
 * back. Nothing can be fed after Finish, for the pipe is gone by then.
 */
#include "tools/clip_maker/posix/ffmpeg.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/text.h"

namespace vyr::clip_maker {
namespace {

// Starts a program that reads from `input`; answers 0 when it cannot.
pid_t Spawn(std::vector<std::string> words, int input) {
  // The pointers lead into `words`, which must stay unchanged until the program has started.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  pid_t process = 0;
  const int error =
      posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? process : 0;
}

}  // namespace

Ffmpeg::Ffmpeg(const std::string& inputOptions, const std::string& outputOptions) {
  std::signal(SIGPIPE, SIG_IGN);  // An early exit is to fail the write, not to end this process.
  int ends[2];
  // Both ends close when the child starts its program; only the copy on standard input survives. A
  // write end left open there would keep ffmpeg from ever seeing the end of its input.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  const platform::File readEnd(ends[0]);
  m_input.emplace(ends[1]);
  constexpr int kPipeSize = 1 << 20;
  fcntl(ends[1], F_SETPIPE_SZ, kPipeSize);

  // An MP4 file cannot be written to a pipe.
  const auto folder = platform::TempFolder();
  const auto path = folder ? platform::CreateUniqueFile(*folder, u"vcm") : std::nullopt;
  if (!path) throw std::runtime_error("cannot make a temporary file");
  m_outputPath = *path;

  std::istringstream command("ffmpeg -y -loglevel error " + inputOptions + " -i pipe:0 " +
                             outputOptions + " -bitexact");
  std::vector<std::string> words(std::istream_iterator<std::string>(command), {});
  words.push_back("file:" + platform::ToUtf8(m_outputPath));
  m_process = Spawn(std::move(words), ends[0]);
  if (m_process == 0) {
    // The destructor does not run when the constructor throws, so the file is removed here.
    platform::RemoveFile(m_outputPath);
    throw std::runtime_error("cannot start ffmpeg; is it installed?");
  }
}

Ffmpeg::~Ffmpeg() {
  // The process is still set if Finish was not reached, and waiting keeps it from lingering as a
  // zombie.
  if (m_process != 0) Wait();
  platform::RemoveFile(m_outputPath);
}

Ffmpeg& Ffmpeg::Feed(ByteView input) {
  if (!m_input->Write(input)) throw std::runtime_error("ffmpeg stopped reading");
  return *this;
}

Bytes Ffmpeg::Finish() {
  auto output = Wait() ? platform::ReadWholeFile(m_outputPath) : std::nullopt;
  if (!output) throw std::runtime_error("ffmpeg failed");
  return std::move(*output);
}

bool Ffmpeg::Wait() {
  // Must come before the wait, as ffmpeg runs until its input ends. The status stays -1, a
  // failure, if the wait itself fails.
  m_input.reset();
  int status = -1;
  TEMP_FAILURE_RETRY(waitpid(m_process, &status, 0));
  m_process = 0;
  return status == 0;
}

}  // namespace vyr::clip_maker
