// Valid files with every optional record, for the tests and as seeds for the fuzzers. Fields hold
// counting bytes, so that a value shows the offset it came from.
#pragma once

#include "tests/support/movie_builder.h"
#include "tests/support/tiff_builder.h"

namespace vyr::test {

// A box of `size` bytes whose byte at offset n, after the header, is n.
Bytes CountingBox(std::string_view type, size_t size);

// Model "Vyr One" in IFD0, a field of every type in the Exif directory, and a maker note.
Bytes SampleTiff(ByteOrder order);

Bytes SampleMp4Records();
Bytes SampleRawRecords();

// With two entries and, unless it is empty, that extension.
Bytes CompressedVideoBox(const Bytes& extension);
Bytes FullExtension();
// One image area, two optical-black areas and one available area, holding the numbers 1 to 16.
Bytes DisplayInformationBox();
Bytes RawVideoEntry(Parts children);

// Three samples of `size` bytes and 1001 units each, in one chunk at kMediaOffset.
TrackPlan ShortTrack(std::string_view handler, const Bytes& entry, uint32_t size = 4);

Bytes SampleMp4Movie();
Bytes SampleRawMovie();

}  // namespace vyr::test
