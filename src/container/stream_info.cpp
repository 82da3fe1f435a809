#include "container/stream_info.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>
#include <vector>

#include "container/boxes/file_type_box.h"
#include "container/boxes/movie_box.h"
#include "container/boxes/top_level_box.h"
#include "container/make_shared.h"
#include "container/maker/mp4_metadata.h"
#include "container/maker/raw_metadata.h"
#include "container/stream/mp4_media_data_handler.h"
#include "container/stream/mp4_media_stream_info.h"

namespace vyr {

struct QnpFileRecord {
  PzcMovieBox movie;
  UuidBoxes topLevelUuids;
  std::vector<QnpStreamEntry> streams;
};

struct QnpStreamInfoData {
  const QnpFileRecord* File(uint32_t fileIndex) const {
    return fileIndex < files.size() ? &files[fileIndex] : nullptr;
  }
  const QnpStreamEntry* Stream(uint32_t stream, uint32_t fileIndex) const {
    const QnpFileRecord* file = File(fileIndex);
    return file && stream < file->streams.size() ? &file->streams[stream] : nullptr;
  }

  std::vector<QnpFileRecord> files;  // by file index
  FourCC majorBrand = 0;
  uint32_t movieTimeScale = 0;
  uint32_t movieDuration = 0;
};

namespace {

struct BrandPair {
  FourCC majorBrand;
  FourCC compatibleBrand;
};

constexpr std::array<BrandPair, 4> kMakerBrands = {{
    {kQuickTimeBrand, BoxCode("QAEP")},
    {kMp4Brand, BoxCode("QAEP")},
    {kGhvcBrand, kGhvcBrand},
    {kRawBrand, kRawBrand},
}};

bool IsMakerMovie(const PzcFileTypeBox& fileType) {
  return std::ranges::any_of(kMakerBrands, [&](const BrandPair& pair) {
    return pair.majorBrand == fileType.majorBrand &&
           std::ranges::count(fileType.compatibleBrands, pair.compatibleBrand) > 0;
  });
}

// Disabled tracks need a description too.
bool AllTracksDescribed(const PzcMovieBox& movie) {
  return std::ranges::all_of(movie.Tracks(), [](const auto& track) {
    return track->Media() && track->Media()->GetSampleDescription(1);
  });
}

std::shared_ptr<const PzcDescriptorFactory> MakeFactory(FourCC brand, const PzcTrackBox& track) {
  if (brand == kRawBrand) return pzc_make_shared_helper<PzvPZMDescriptorFactory>(track.Media());
  return pzc_make_shared_helper<PzcMp4DescriptorFactory>(track.Media());
}

template <typename Metadata>
std::unique_ptr<PzcMetadata> ParseMetadata(ByteSpan records) {
  auto metadata = std::make_unique<Metadata>();
  if (!metadata->Parse(records)) return nullptr;
  return metadata;
}

}  // namespace

QnpStreamInfo::QnpStreamInfo() : m_data(std::make_unique<QnpStreamInfoData>()) {}

QnpStreamInfo::~QnpStreamInfo() = default;

bool QnpStreamInfo::Open(const PzcLocationList& locations) try {
  *m_data = {};
  for (uint32_t i = 0; i < locations.GetCount(); ++i) {
    if (locations[i].kind != kLocalFileLocation || !OpenFile(locations[i])) return false;
  }
  return locations.GetCount() > 0;
} catch (const std::bad_alloc&) {
  // A large file can back a box that memory cannot.
  return false;
}

bool QnpStreamInfo::OpenFile(const PzcLocationEntry& location) {
  auto file = PzcDataHandler::Open(location.path.GetWideString());
  PzcFileTypeBox fileType;
  if (!file || !fileType.Read(*file) || !IsMakerMovie(fileType)) return false;

  QnpFileRecord record;
  if (!record.movie.Read(*file, fileType.size) || !AllTracksDescribed(record.movie)) return false;
  const QnpFileRecord* first = m_data->File(0);
  if (first && first->movie.Tracks().size() != record.movie.Tracks().size()) return false;

  record.topLevelUuids = ScanTopLevelUuids(*file);
  for (const auto& track : record.movie.Tracks()) {
    if (!track->Header().enabled) continue;
    record.streams.push_back(
        {location, file->Size(), track, MakeFactory(fileType.majorBrand, *track)});
  }

  const MovieHeader header = record.movie.Header().value_or(MovieHeader{});
  m_data->files.push_back(std::move(record));
  m_data->majorBrand = fileType.majorBrand;
  m_data->movieTimeScale = header.timeScale;
  m_data->movieDuration += header.duration;
  return true;
}

FourCC QnpStreamInfo::GetMajorBrand() const { return m_data->majorBrand; }

uint32_t QnpStreamInfo::GetMovieTimeScale() const { return m_data->movieTimeScale; }

uint32_t QnpStreamInfo::GetMovieDuration() const { return m_data->movieDuration; }

uint32_t QnpStreamInfo::GetLastFileIndex() const {
  return m_data->files.empty() ? 0 : static_cast<uint32_t>(m_data->files.size() - 1);
}

uint32_t QnpStreamInfo::GetStreamCount() const {
  const QnpFileRecord* first = m_data->File(0);
  return first ? static_cast<uint32_t>(first->streams.size()) : 0;
}

FourCC QnpStreamInfo::GetStreamHandlerType(uint32_t stream) const {
  const QnpStreamEntry* entry = m_data->Stream(stream, 0);
  return entry ? entry->Media().HandlerType() : 0;
}

std::unique_ptr<PzcMediaStreamInfo> QnpStreamInfo::GetMediaStreamInfo(uint32_t stream) const {
  std::vector<QnpStreamEntry> entries;
  for (const QnpFileRecord& file : m_data->files) {
    if (stream < file.streams.size()) entries.push_back(file.streams[stream]);
  }
  if (entries.empty()) return nullptr;
  return std::make_unique<PzcMp4MediaStreamInfo>(std::move(entries));
}

std::unique_ptr<PzcMediaDataHandler> QnpStreamInfo::GetMediaDataHandler(uint32_t stream,
                                                                        bool openAll) const {
  auto info = GetMediaStreamInfo(stream);
  if (!info) return nullptr;
  return std::make_unique<PzcMp4MediaDataHandler>(std::move(info), openAll);
}

std::unique_ptr<PzcDescriptor> QnpStreamInfo::GetDescriptor(uint32_t stream,
                                                            uint32_t fileIndex) const {
  const QnpStreamEntry* entry = m_data->Stream(stream, fileIndex);
  return entry ? entry->descriptorFactory->MakeDescriptor() : nullptr;
}

std::unique_ptr<PzcMetadata> QnpStreamInfo::GetMetadata(uint32_t fileIndex) const {
  const QnpFileRecord* file = m_data->File(fileIndex);
  if (!file) return nullptr;
  if (const auto box = file->movie.FindUuidChild(kMakerUuid)) {
    auto metadata = m_data->majorBrand == kRawBrand ? ParseMetadata<PzvMetadata>(box->Payload())
                                                    : ParseMetadata<QnpMetadata>(box->Payload());
    if (metadata) return metadata;
  }
  const auto userData = file->movie.FindOtherChild(BoxCode("udta"));
  return userData ? ParseMetadata<QnpMetadata>(userData->View().Body()) : nullptr;
}

std::optional<PzcVAR> QnpStreamInfo::FindUuidBox(bool reserved, uint32_t fileIndex,
                                                 const PzcVAR& id) const {
  const QnpFileRecord* file = m_data->File(fileIndex == kFirstFileAlias ? 0 : fileIndex);
  if (reserved || !file) return std::nullopt;
  auto box = file->movie.FindUuidChild(id.GetBytes());
  if (!box) box = FindByUuid(file->topLevelUuids, id.GetBytes());
  if (!box) return std::nullopt;
  return PzcVAR(box->View().bytes);
}

std::optional<PzcLocationEntry> QnpStreamInfo::GetStreamLocation(uint32_t fileIndex) const {
  const QnpStreamEntry* entry = m_data->Stream(0, fileIndex);
  if (!entry) return std::nullopt;
  return entry->location;
}

}  // namespace vyr
