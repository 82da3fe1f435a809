#include "tools/clip_maker/file/movie_writer.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace vyr::clip_maker {
namespace {

constexpr uint32_t kMovieTimeScale = 30000;
constexpr uint32_t kFixedOne = 0x10000;  // 16.16
constexpr uint16_t kFullVolume = 0x100;  // 8.8
constexpr uint8_t kMakerUuid[] = {0x85, 0xC0, 0xB6, 0x87, 0x82, 0x0F, 0x11, 0xE0,
                                  0x81, 0x11, 0xF4, 0xCE, 0x46, 0x2B, 0x6A, 0x48};

struct Chunk {
  size_t track;
  double seconds;
  ByteView bytes;
};

// The chunks of all tracks in the order of their times.
std::vector<Chunk> Interleave(const std::vector<Track>& tracks) {
  std::vector<Chunk> chunks;
  for (size_t index = 0; index < tracks.size(); ++index) {
    const Track& track = tracks[index];
    const std::span sizes(track.sampleSizes);
    ByteView rest = track.samples;
    for (size_t first = 0; first < sizes.size(); first += track.samplesPerChunk) {
      const auto own =
          sizes.subspan(first, std::min<size_t>(track.samplesPerChunk, sizes.size() - first));
      const size_t size = std::accumulate(own.begin(), own.end(), size_t{0});
      if (size > rest.size()) throw std::length_error("a track lacks bytes of its samples");
      const double seconds = static_cast<double>(first) * track.sampleDuration / track.timeScale;
      chunks.push_back({index, seconds, rest.first(size)});
      rest = rest.subspan(size);
    }
  }
  std::ranges::stable_sort(chunks, {}, &Chunk::seconds);
  return chunks;
}

uint64_t MediaDuration(const Track& track) {
  return track.sampleSizes.size() * track.sampleDuration;
}
uint64_t MovieDuration(const Track& track) {
  return MediaDuration(track) * kMovieTimeScale / track.timeScale;
}

ByteWriter CountedList(std::span<const uint32_t> numbers) {
  ByteWriter list;
  list.U32(numbers.size());
  for (const uint32_t number : numbers) list.U32(number);
  return list;
}

// How 'mvhd', 'tkhd' and 'mdhd' write their dates and durations: 32 bits in version 0, 64 in 1.
struct HeaderTimes {
  uint8_t version;
  uint64_t date;

  uint32_t Version() const { return uint32_t{version} << 24; }
  size_t Size() const { return version == 1 ? sizeof(uint64_t) : sizeof(uint32_t); }
  ByteWriter Dates() const { return ByteWriter().Number(date, Size()).Number(date, Size()); }
};

ByteWriter IdentityMatrix() {
  return ByteWriter().U32(kFixedOne).Zeros(12).U32(kFixedOne).Zeros(12).U32(0x40000000);
}

// Full chunks, then a shorter last one.
ByteWriter SampleToChunk(const Track& track) {
  const size_t fullChunks = track.sampleSizes.size() / track.samplesPerChunk;
  const size_t leftOver = track.sampleSizes.size() % track.samplesPerChunk;
  ByteWriter runs;
  runs.U32((fullChunks > 0) + (leftOver > 0));
  if (fullChunks > 0) runs.U32(1).U32(track.samplesPerChunk).U32(1);
  if (leftOver > 0) runs.U32(fullChunks + 1).U32(leftOver).U32(1);
  return runs;
}

ByteWriter SampleSizes(std::span<const uint32_t> sizes) {
  const bool constant =
      !sizes.empty() && std::ranges::adjacent_find(sizes, std::not_equal_to{}) == sizes.end();
  return constant ? ByteWriter().U32(sizes[0]).U32(sizes.size())
                  : ByteWriter().U32(0).Add(CountedList(sizes));
}

ByteWriter MediaInformation(const Track& track, std::span<const uint32_t> chunkOffsets) {
  ByteWriter tables;
  tables.FullBox("stsd", ByteWriter().U32(1).Add(track.sampleEntry))
      .FullBox("stts", ByteWriter().U32(1).U32(track.sampleSizes.size()).U32(track.sampleDuration))
      .Add(track.extraTables)
      .FullBox("stsc", SampleToChunk(track))
      .FullBox("stsz", SampleSizes(track.sampleSizes))
      .FullBox("stco", CountedList(chunkOffsets));

  ByteWriter information;
  if (track.handler == "vide") {
    information.FullBox("vmhd", ByteWriter().Zeros(8), 1);
  } else if (track.handler == "soun") {
    information.FullBox("smhd", ByteWriter().Zeros(4));
  } else {
    information.FullBox("nmhd", {});
  }
  constexpr uint32_t kInThisFile = 1;
  const ByteWriter references = ByteWriter().U32(1).FullBox("url ", {}, kInThisFile);
  return information.Box("dinf", ByteWriter().FullBox("dref", references)).Box("stbl", tables);
}

ByteWriter TrackHeader(const Track& track, size_t id, const HeaderTimes& times) {
  ByteWriter header = times.Dates();
  header.U32(id).Zeros(4).Number(MovieDuration(track), times.Size()).Zeros(12);
  header.U16(track.handler == "soun" ? kFullVolume : 0).Zeros(2).Add(IdentityMatrix());
  constexpr size_t kWidthAt = 32;
  if (track.handler != "vide" || track.sampleEntry.size() < kWidthAt + 4) return header.Zeros(8);
  const ByteView size = ByteView(track.sampleEntry).subspan(kWidthAt, 4);
  return header.Add(size.first(2)).Zeros(2).Add(size.last(2)).Zeros(2);
}

ByteWriter TrackBoxes(const Track& track, size_t id, std::span<const uint32_t> chunkOffsets,
                      const HeaderTimes& times) {
  constexpr uint32_t kEnabledAndInMovie = 3;
  constexpr uint16_t kUndeterminedLanguage = 0x55C4;
  ByteWriter boxes;
  boxes.FullBox("tkhd", TrackHeader(track, id, times), times.Version() | kEnabledAndInMovie);
  if (track.startTime != 0) {
    const ByteWriter edits =
        ByteWriter().U32(1).U32(MovieDuration(track)).U32(track.startTime).U32(kFixedOne);
    boxes.Box("edts", ByteWriter().FullBox("elst", edits));
  }
  ByteWriter header = times.Dates();
  header.U32(track.timeScale)
      .Number(MediaDuration(track), times.Size())
      .U16(kUndeterminedLanguage)
      .Zeros(2);
  return boxes.Box("mdia", ByteWriter()
                               .FullBox("mdhd", header, times.Version())
                               .FullBox("hdlr", ByteWriter().Zeros(4).Text(track.handler).Zeros(13))
                               .Box("minf", MediaInformation(track, chunkOffsets)));
}

// Everything before the samples, for samples that start at `offset`.
ByteWriter Head(const Movie& movie, std::span<const Chunk> chunks, size_t offset) {
  const size_t samplesStart = offset;
  std::vector<std::vector<uint32_t>> chunkOffsets(movie.tracks.size());
  for (const Chunk& chunk : chunks) {
    chunkOffsets[chunk.track].push_back(static_cast<uint32_t>(offset));
    offset += chunk.bytes.size();
  }
  if (offset > std::numeric_limits<uint32_t>::max())
    throw std::length_error("the movie would exceed 4 GiB");

  const HeaderTimes times{.version = movie.headerVersion, .date = movie.date};
  ByteWriter tracks;
  uint64_t duration = 0;
  for (size_t i = 0; i < movie.tracks.size(); ++i) {
    tracks.Box("trak", TrackBoxes(movie.tracks[i], i + 1, chunkOffsets[i], times));
    duration = std::max(duration, MovieDuration(movie.tracks[i]));
  }
  ByteWriter header = times.Dates();
  header.U32(kMovieTimeScale).Number(duration, times.Size());
  header.U32(kFixedOne).U16(kFullVolume).Zeros(10);
  header.Add(IdentityMatrix()).Zeros(24).U32(movie.tracks.size() + 1);
  const ByteWriter maker = ByteWriter().Add(kMakerUuid).Add(movie.makerRecords);

  return ByteWriter()
      .Box("ftyp", ByteWriter().Text(movie.majorBrand).U32(1).Text(movie.compatibleBrands))
      .Box("moov",
           ByteWriter().Box("uuid", maker).FullBox("mvhd", header, times.Version()).Add(tracks))
      .U32(offset - samplesStart + 8)
      .Text("mdat");
}

}  // namespace

Bytes WriteMovie(const Movie& movie) {
  const std::vector<Chunk> chunks = Interleave(movie.tracks);
  ByteWriter file = Head(movie, chunks, Head(movie, chunks, 0).Size());
  for (const Chunk& chunk : chunks) file.Add(chunk.bytes);
  return file.Take();
}

Bytes WriteSampleEntry(std::string_view format, ByteView fields) {
  return ByteWriter().Box(format, ByteWriter().Zeros(6).U16(1).Add(fields)).Take();
}

}  // namespace vyr::clip_maker
