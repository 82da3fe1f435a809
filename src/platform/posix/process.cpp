#include "platform/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vyr::platform {
namespace {

void AppendArguments(std::vector<std::string>& words, std::string_view commandLine) {
  bool quoted = false;
  bool inWord = false;
  for (const char c : commandLine) {
    if (c == ' ' && !quoted) {
      inWord = false;
      continue;
    }
    if (!inWord) words.emplace_back();
    inWord = true;
    if (c == '"') {
      quoted = !quoted;
    } else {
      words.back() += c;
    }
  }
}

// The program becomes a grandchild, so that the host is left no child to wait for.
bool StartDetached(std::vector<std::string> words) {
  if (access(words.front().c_str(), X_OK) != 0) return false;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      closefrom(STDERR_FILENO + 1);
      execv(argv.front(), argv.data());
    }
    _exit(grandchild > 0 ? 0 : 1);
  }
  int status = 0;
  TEMP_FAILURE_RETRY(waitpid(child, &status, 0));
  return status == 0;
}

}  // namespace

bool StartProgram(std::u16string_view path, std::u16string_view arguments) {
  std::vector<std::string> words = {ToUtf8(path)};
  AppendArguments(words, ToUtf8(arguments));
  return StartDetached(std::move(words));
}

bool IsProgramRunning(std::u16string_view path) {
  std::error_code error;
  const auto program = std::filesystem::canonical(ToNativePath(path), error);
  if (error) return false;
  return std::ranges::any_of(ListFolder(u"/proc"), [&](const std::u16string& process) {
    return std::filesystem::read_symlink(ToNativePath(JoinPath(u"/proc", process, u"exe")),
                                         error) == program;
  });
}

bool OpenWebAddress(std::u16string_view address) {
  return StartDetached({"/usr/bin/env", "xdg-open", ToUtf8(address)});
}

}  // namespace vyr::platform
