/*
 * Reads a movie's brand, maker records and tracks into the shared m_clip, then derives the
 * property list, the display items and the reasons for no support from it. ReadContents has to
 * succeed first, since the other steps work on what it stored. GHVC movies bring a second set of
 * maker values in m_makerValues, and a null pointer there means that the later steps leave them
 * out.
 */
#include "clipinfo/movie_information_manager.h"

#include "clipinfo/display_items.h"
#include "clipinfo/movie_metadata.h"
#include "clipinfo/movie_tracks.h"
#include "clipinfo/properties.h"
#include "clipinfo/support_rules.h"
#include "container/codes.h"
#include "container/stream_info.h"

namespace vyr {
namespace {

// The file kind outranks the brand: a RAW movie is kPzm whatever its major brand says.
BrandKind BrandKindOf(MediaFileKind kind, FourCC majorBrand) {
  if (kind == MediaFileKind::kPzm) return BrandKind::kPzm;
  if (majorBrand == kMp4Brand) return BrandKind::kMp42;
  return majorBrand == kGhvcBrand ? BrandKind::kGhvc : BrandKind::kOther;
}

}  // namespace

bool MovieInformationManager::ReadContents(const HulJQVParser&) {
  QnpStreamInfo recording;
  if (!recording.Open({m_path})) return false;
  const BrandKind brand = BrandKindOf(m_clip.file.fileKind, recording.GetMajorBrand());
  // The audio rules ask the file record for the brand and the video rules ask the video record, so
  // both must hold the same value.
  m_clip.file.brandKind = m_clip.video.brandKind = brand;

  const auto metadata = recording.GetMetadata(0);
  if (!metadata || !ReadMovieMetadata(*metadata, m_clip)) return false;
  if (!ReadMovieTracks(recording, m_clip)) return false;
  BasicVideoInfo& video = m_clip.video;
  TakeIfRead(m_clip.makerNote.vrClearSetting, video.hasVrClearSetting, video.vrClearSetting);

  if (brand == BrandKind::kGhvc) {
    m_makerValues = std::make_unique<HulQNPParserMetadataManagerImpl>(m_path);
    // A failed read does not fail the movie. Dropping the object is what tells the later steps
    // that there is nothing to add.
    if (!m_makerValues->Read()) m_makerValues.reset();
  }
  return true;
}

void MovieInformationManager::BuildPropertyList() {
  BaseInformationManager::BuildPropertyList();
  AddMovieProperties(m_clip, m_properties);
  if (m_makerValues) AddMakerValueProperties(*m_makerValues, m_clip.makerNote, m_properties);
}

void MovieInformationManager::BuildDisplayItems(const HulJQVParser& parser) {
  BaseInformationManager::BuildDisplayItems(parser);
  AddMovieDisplayItems(m_clip, m_displayItems);
  if (m_makerValues) AddMakerValueDisplayItems(*m_makerValues, m_displayItems);
}

void MovieInformationManager::CollectUnsupportReasons() {
  AddMovieReasons(m_clip, m_path, m_reasons);
}

}  // namespace vyr
