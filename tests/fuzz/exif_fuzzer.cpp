// Reads the input as a JPEG that starts with its Exif segment, and asks for every tag in it.

#include <algorithm>

#include "container/exif/exif_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vyr;
  constexpr size_t kTiffOffset = 12;
  constexpr size_t kMostEntries = 64;
  const ByteSpan input(data, size);
  const ByteSpan tiff = ByteReader(input).Skip(kTiffOffset).Rest();

  QnpTHM thumbnail;
  thumbnail.Open(input);
  PzvTIFFIDF bare;
  bare.Open(tiff);
  const auto block = TiffBlock::Open(tiff);
  if (!block) return 0;

  const TiffDirectory exif = block->ReadExifDirectory();
  for (const TiffDirectory& directory : {block->Ifd0(), exif, block->ReadMakerNote(exif)}) {
    for (const TiffEntry& entry :
         std::span(directory).first(std::min(directory.size(), kMostEntries))) {
      thumbnail.GetTag(entry.tag);
      thumbnail.GetTag(entry.tag, entry.count - 1);
      bare.GetTag(entry.tag, entry.count);
    }
  }
  return 0;
}
