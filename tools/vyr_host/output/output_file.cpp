/*
 * Writes to a draft beside the target and renames it in Commit, which comes after the last write.
 * Without Commit, the destructor deletes the draft and the target stays as it was.
 */
#include "tools/vyr_host/output/output_file.h"

#include <random>
#include <stdexcept>

#include "platform/path.h"
#include "platform/system.h"
#include "platform/text.h"

namespace vyr::host_tool {
namespace {

std::string SystemReason() { return platform::ErrorText(platform::LastError()); }

}  // namespace

OutputFile::OutputFile(std::u16string path)
    : m_path(std::move(path)),
      m_draftPath(m_path +
                  platform::ToUtf16("." + std::to_string(std::random_device()()) + ".partial")),
      m_draft(platform::File::Create(m_draftPath)) {
  // The destructor does not run when the constructor throws, but then no draft was opened.
  if (!m_draft) Fail(SystemReason());
}

OutputFile::~OutputFile() {
  m_draft.reset();
  platform::RemoveFile(m_draftPath);  // Nothing is there after Commit.
}

void OutputFile::Write(std::span<const uint8_t> bytes) {
  if (!m_draft->Write(bytes)) Fail(SystemReason());
}

void OutputFile::Write(std::string_view text) { WriteNumbers(std::span(text)); }

void OutputFile::Commit() {
  // The draft is closed first, since Windows may refuse to rename an open file.
  m_draft.reset();
  std::error_code error;
  std::filesystem::rename(platform::ToNativePath(m_draftPath), platform::ToNativePath(m_path),
                          error);
  if (error) Fail(error.message());
}

void OutputFile::Fail(std::string reason) const {
  // System texts can end in a line break; a reason of nothing else becomes empty.
  reason.erase(reason.find_last_not_of("\r\n") + 1);
  throw std::runtime_error("cannot write " + platform::ToUtf8(m_path) + ": " + reason);
}

}  // namespace vyr::host_tool
