/*
 * Keeps the tool's result apart from other output and shows progress that an interrupt can stop.
 * ResultStream saves the real standard output under its own descriptor before it redirects
 * descriptor 1, and Print writes to the saved one. The signal handler just sets a flag and
 * restores the default action; Progress::Advance turns the flag into an exception.
 */
#include "tools/vyr_host/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace vyr::host_tool {
namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(200);

std::atomic<bool> interrupted = false;

void HandleInterrupts(void (*handler)(int)) {
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, handler);
}

// A second interrupt ends the program at once.
void NoteInterrupt(int number) {
  interrupted = true;
  std::signal(number, SIG_DFL);
}

bool WriteAll(int descriptor, std::string_view text) {
  // One write call must take the whole text: a short count makes this false, as does the -1 of an
  // error.
  return write(descriptor, text.data(), text.size()) == std::ssize(text);
}

}  // namespace

ResultStream::ResultStream(bool verbose) : m_descriptor(dup(STDOUT_FILENO)) {
  const int sink = verbose ? dup(STDERR_FILENO) : open(kNullDevice, O_WRONLY);
  dup2(sink, STDOUT_FILENO);
  close(sink);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
}

ResultStream::~ResultStream() { close(m_descriptor); }

void ResultStream::Print(std::string_view text) {
  if (!WriteAll(m_descriptor, text)) {
    throw std::runtime_error("cannot write to standard output");
  }
}

Progress::Progress(const char* unit, int64_t total) : m_unit(unit), m_total(total) {
  HandleInterrupts(NoteInterrupt);
}

Progress::~Progress() {
  HandleInterrupts(SIG_DFL);
  if (!m_shown.empty()) WriteAll(STDERR_FILENO, "\r" + std::string(m_shown.size(), ' ') + "\r");
}

void Progress::Advance(int64_t amount) {
  if (interrupted) throw std::runtime_error("interrupted");
  m_done += amount;
  // m_shownAt starts at construction, so nothing is shown in the first 200 ms.
  if (Clock::now() - m_shownAt < kProgressInterval || !isatty(STDERR_FILENO)) return;
  m_shownAt = Clock::now();
  m_shown = std::to_string(m_done) + " of " + std::to_string(m_total) + " " + m_unit;
  WriteAll(STDERR_FILENO, "\r" + m_shown);
}

}  // namespace vyr::host_tool
