#include "foundation/host_environment.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/library.h"
#include "platform/resources.h"
#include "platform/text.h"

namespace vyr {
namespace {

struct StoredVersion {
  FileVersion Numbers() const { return {major, minor, build, revision}; }

  uint16_t minor, major, revision, build;  // Two little-endian words, high word first.
};

// The fixed part of a version resource.
struct FixedFileInfo {
  static constexpr uint32_t kSignature = 0xFEEF04BD;

  uint32_t signature;
  uint32_t structureVersion;
  StoredVersion file;
  StoredVersion product;
  uint32_t unused[7];
};
static_assert(sizeof(FixedFileInfo) == 52);

std::optional<FixedFileInfo> FixedPartOf(const platform::VersionResource& resource) {
  FixedFileInfo info;
  if (resource.fixedPart.size() != sizeof info) return std::nullopt;
  std::memcpy(&info, resource.fixedPart.data(), sizeof info);
  return info;
}

}  // namespace

std::u16string GetHostExePath() { return platform::ExecutablePath(); }

std::u16string GetVersionString(std::u16string_view modulePath, bool shortForm) {
  const auto info = FixedPartOf(platform::ReadVersionResource(modulePath));
  if (!info) return {};
  const FileVersion numbers = info->product.Numbers();
  std::string text = std::to_string(numbers[0]);
  for (size_t i = 1; i < (shortForm ? 3 : 4); ++i) text += '.' + std::to_string(numbers[i]);
  return platform::ToUtf16(text);
}

bool GetModuleFileVersion(std::u16string_view modulePath, FileVersion& version) {
  using Failure = platform::VersionResource::Failure;
  const auto resource = platform::ReadVersionResource(modulePath);
  const auto info = FixedPartOf(resource);
  if (resource.failure == Failure::kNoResource) {
    std::fprintf(stderr, "GetFileVersionInfoSizeExW Error : %u \n", resource.systemError);
  } else if (resource.failure == Failure::kUnreadable) {
    std::fprintf(stderr, "GetFileVersionInfoExW Error : %u \n", resource.systemError);
  } else if (!info) {
    std::fprintf(stderr, "size of value Error : %u \n", unsigned(resource.fixedPart.size()));
  } else if (info->signature != FixedFileInfo::kSignature) {
    std::fprintf(stderr, "signature Error : 0x%08X \n", info->signature);
  } else {
    version = info->file.Numbers();
    return true;
  }
  return false;
}

platform::ProcessorCountResult GetLogicalProcessorCount(uint32_t& count) {
  return platform::CountLogicalProcessors(count);
}

uint32_t GetWorkerCount() {
  static const uint32_t workers = [] {
    uint32_t count = std::thread::hardware_concurrency();
    if (count == 0) GetLogicalProcessorCount(count);
    return std::max(count, 1u);
  }();
  return workers;
}

}  // namespace vyr
