/*
 * Picks the manager class for a clip by the file's name, not its content: the extension is looked
 * up in a small table, and the kind found there decides which class is built.
 */
#include "clipinfo/information_manager.h"

#include "clipinfo/movie_information_manager.h"
#include "clipinfo/still_information_manager.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vyr {
namespace {

constexpr struct {
  std::u16string_view extension;
  MediaFileKind kind;
} kExtensions[] = {
    {u".mp4", MediaFileKind::kMp4},
    {u".jpg", MediaFileKind::kJpeg},
    {u".jpeg", MediaFileKind::kJpeg},
    {u".pzm", MediaFileKind::kPzm},
};

}  // namespace

MediaFileKind GetFileKindFromExtension(std::u16string_view path) {
  const std::u16string found = platform::Extension(path);
  for (const auto& [extension, kind] : kExtensions) {
    if (platform::EqualsIgnoringCase(found, extension)) return kind;
  }
  return MediaFileKind::kNone;
}

std::unique_ptr<InformationManager> CreateInformationManager(const std::u16string& path) {
  const MediaFileKind kind = GetFileKindFromExtension(path);
  if (kind == MediaFileKind::kNone) return nullptr;
  // JPEG is the one still kind in the table. Both .mp4 and .pzm go to the movie manager, which is
  // therefore also given the kind.
  if (kind == MediaFileKind::kJpeg) return std::make_unique<StillInformationManager>(path);
  return std::make_unique<MovieInformationManager>(path, kind);
}

}  // namespace vyr
