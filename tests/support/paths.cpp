/*
 * Turns the folders that the build passes in as macros into full paths in the system's own form.
 * Packages, doubles and fixtures all go through SystemPath, so their paths can be compared with
 * those the system reports.
 */
#include "tests/support/paths.h"

#include <stdexcept>

#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vyr::test {
namespace {

// Under Wine the build's path gains the current drive and backslashes.
std::u16string SystemPath(const std::string& buildPath) {
  const auto path = platform::ToNativePath(platform::ToUtf16(buildPath));
  return platform::FromNativePath(std::filesystem::absolute(path).make_preferred());
}

}  // namespace

std::u16string PackageFolder() { return SystemPath(VYR_DIST); }

std::u16string LibraryFolder() { return platform::JoinPath(PackageFolder(), u"VyrVRPluginLib"); }

std::u16string DoublePath(std::string_view name) {
  // The macro must be a string literal, since it is joined to "/" at compile time.
  return SystemPath(VYR_DOUBLES "/" + std::string(name));
}

std::u16string FixturePath(std::string_view name) {
  return SystemPath(VYR_FIXTURES "/" + std::string(name));
}

std::vector<uint8_t> ReadFixture(std::string_view name) {
  auto bytes = platform::ReadWholeFile(FixturePath(name));
  // Fixtures are generated, so a missing one is reported by name here instead of failing later as
  // empty input.
  if (!bytes) throw std::runtime_error("The linux preset has not made " + std::string(name));
  return std::move(*bytes);
}

}  // namespace vyr::test
