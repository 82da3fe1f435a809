// The library's objects and its JPEG decoding. Its metadata queries are tested with the parser.
#include "clipinfo/image_library.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "clipinfo/information_manager.h"
#include "tests/image_library/jpeg_encoder.h"
#include "tests/support/environment.h"
#include "tests/support/fresh_process.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using Bytes = std::vector<uint8_t>;
using Scans = JpegOptions::Scans;
using jqv::IFactory;

const Bytes kFrameHeader = {0xFF, 0xC0};
const Bytes kStartOfScan = {0xFF, 0xDA};
const Bytes kEndOfImage = {0xFF, 0xD9};

// Finds the first occurrence; without one the result is the size of the whole JPEG.
size_t OffsetOf(const Bytes& marker, const Bytes& jpeg) {
  return std::ranges::search(jpeg, marker).begin() - jpeg.begin();
}

// The mean absolute difference per byte. Different sizes are reported, and the loop then stays
// within the shorter one. Two empty pictures give NaN, which fails the comparisons below as well.
double MeanDifference(std::span<const uint8_t> a, std::span<const uint8_t> b) {
  EXPECT_EQ(a.size(), b.size());
  double sum = 0;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) sum += std::abs(a[i] - b[i]);
  return sum / a.size();
}

// Each test gets its own factory and one RGB pixel buffer. Decode fills this buffer from a file in
// the scratch folder, and Pixels copies it out. Since all calls of Decode in a test share the
// buffer, a test can also see what a failed call leaves in it.
class ImageLibrary : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadImageLibrary(LibraryFolder()));
    m_factory = AcquireImageFactory();
    m_buffer = JqvCreate<jqv::IPixelBuffer>(*m_factory, &IFactory::CreatePixelBuffer,
                                            jqv::PixelFormat::kRgb24);
  }

  jqv::Result Decode(const Bytes& jpeg) {
    const std::u16string path = m_folder.Write(u"still.jpg", jpeg);
    const auto image = JqvCreate<jqv::IImage>(*m_factory, &IFactory::OpenImage, path.c_str(),
                                              jqv::ImageFormat::kJpeg);
    const auto decoder = JqvCreate<jqv::IDecoder>(*m_factory, &IFactory::CreateDecoder);
    return decoder->Decode(image.get(), m_buffer.get(), &m_width, &m_height);
  }

  Bytes Pixels() {
    uint64_t size = 0;
    m_buffer->GetSize(&size);
    Bytes pixels(size);
    EXPECT_EQ(m_buffer->Prepare(), jqv::kOk);
    // A destination that is one byte too small must be refused before the right size is accepted.
    EXPECT_EQ(m_buffer->CopyOut(pixels.data(), size - 1), jqv::kInvalidArgument);
    EXPECT_EQ(m_buffer->CopyOut(pixels.data(), size), jqv::kOk);
    return pixels;
  }

  ScratchFolder m_folder;
  ComPtr<IFactory> m_factory;
  ComPtr<jqv::IPixelBuffer> m_buffer;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
};

TEST_F(ImageLibrary, DecodesEveryLayoutOfJpeg) {
  // Besides subsampling and scan order, the list has a picture of one pixel, which is smaller than
  // a coded block, and one with restart markers.
  const JpegOptions layouts[] = {{},
                                 {.chromaStepY = 1},
                                 {.chromaStepX = 1, .chromaStepY = 1},
                                 {.width = 1, .height = 1},
                                 {.grey = true},
                                 {.scans = Scans::kOnePerComponent},
                                 {.scans = Scans::kProgressive},
                                 {.restartRows = 1}};
  for (const JpegOptions& layout : layouts) {
    SCOPED_TRACE(&layout - layouts);
    Bytes jpeg = EncodeJpeg(layout);
    jpeg.resize(jpeg.size() + 100, 0x55);  // cameras append previews after the picture's end
    ASSERT_EQ(Decode(jpeg), jqv::kOk);
    EXPECT_EQ(m_width, layout.width);
    EXPECT_EQ(m_height, layout.height);
    // JPEG is lossy, so the decoded picture can only come close to the one that was encoded.
    EXPECT_LT(MeanDifference(Pixels(), SmoothPicture(layout)), 1.5);
  }
}

TEST_F(ImageLibrary, DecodesACameraStillLikeFfmpeg) {
  ASSERT_EQ(Decode(ReadFixture("srgb.jpg")), jqv::kOk);
  EXPECT_LT(MeanDifference(Pixels(), ReadFixture("srgb_decoded.rgb")), 0.5);
}

// Also when a rescue tool has put an end marker after what was left.
TEST_F(ImageLibrary, AJpegCutAnywhereFails) {
  for (const Scans scans : {Scans::kOne, Scans::kOnePerComponent, Scans::kProgressive}) {
    const Bytes jpeg = EncodeJpeg({.width = 24, .height = 17, .scans = scans});
    const size_t firstScan = OffsetOf(kStartOfScan, jpeg);
    // Steps by 40 through the headers and then by single bytes. If the first scan were at 100, the
    // sizes would be 0, 40, 80, 81, 82 and so on.
    for (size_t size = 0; size < jpeg.size(); size += size + 40 < firstScan ? 40 : 1) {
      Bytes cut(jpeg.begin(), jpeg.begin() + size);
      ASSERT_EQ(Decode(cut), jqv::kDamagedPicture) << size;
      // Here only the end marker itself is cut. Adding one would make the picture complete again,
      // and decoding it would rightly succeed.
      if (size + kEndOfImage.size() >= jpeg.size()) continue;
      cut.insert(cut.end(), kEndOfImage.begin(), kEndOfImage.end());
      ASSERT_EQ(Decode(cut), jqv::kDamagedPicture) << size << " and an end marker";
    }
  }
  // No picture has been decoded in this test, so the buffer has nothing to prepare.
  EXPECT_EQ(m_buffer->Prepare(), jqv::kWrongState);
}

TEST_F(ImageLibrary, ADamagedJpegFailsAndLeavesTheBuffer) {
  const Bytes sound = ReadFixture("srgb.jpg");
  // Overwrites bytes in a copy and keeps its length. The patch must fit behind the offset, because
  // the copy does not check it.
  const auto patched = [&](size_t offset, const Bytes& patch) {
    Bytes jpeg = sound;
    std::ranges::copy(patch, jpeg.begin() + offset);
    return jpeg;
  };
  const size_t middle = sound.size() / 2;
  // The height follows the marker, the segment length and the precision: 2 + 2 + 1 bytes. The
  // width comes right after it.
  const size_t frameSize = OffsetOf(kFrameHeader, sound) + 5;
  Bytes lostRestart = EncodeJpeg({.restartRows = 1});
  // Restart markers count from 0xD0 to 0xD7 in turn, so 0xD3 in the place of 0xD1 looks as if two
  // intervals were missing.
  lostRestart[OffsetOf({0xFF, 0xD1}, lostRestart) + 1] = 0xD3;
  // For the 12 GB, 0xFFDC is 65500, and 65500 x 65500 x 3 bytes is about 12.9 billion. The two
  // cases with wrong rows change only the height, to 384 and 256.
  const std::pair<const char*, Bytes> cases[] = {
      {"a cluster of zeros", patched(middle, Bytes(16384))},
      {"an erased sector", patched(middle, Bytes(512, 0xFF))},
      {"a second scan header", patched(middle, kStartOfScan)},
      {"a lost restart interval", lostRestart},
      {"more rows than data", patched(frameSize, {0x01, 0x80})},
      {"fewer rows than data", patched(frameSize, {0x01, 0x00})},
      {"12 GB of pixels", patched(frameSize, {0xFF, 0xDC, 0xFF, 0xDC})},
      {"arithmetic coding", EncodeJpeg({.arithmetic = true})},
      {"a movie", ReadFixture("compact.mp4")},
  };
  // Fills the buffer with a good picture first, so that the last line can tell whether a failed
  // decode has changed it.
  ASSERT_EQ(Decode(sound), jqv::kOk);
  const Bytes pixels = Pixels();
  for (const auto& [what, jpeg] : cases) EXPECT_EQ(Decode(jpeg), jqv::kDamagedPicture) << what;
  EXPECT_TRUE(Pixels() == pixels);
}

TEST_F(ImageLibrary, ObjectsCountTheirReferencesAndCheckTheirUse) {
  const std::u16string path = FixturePath("srgb.jpg");
  auto document = JqvCreate<jqv::IDocument>(*m_factory, &IFactory::OpenDocument, path.c_str());
  const auto value = JqvCreate<jqv::IValue>(*m_factory, &IFactory::CreateValue);

  void* object = nullptr;
  EXPECT_EQ(value->QueryInterface(jqv::IDocument::kId, &object), jqv::kNoInterface);
  ASSERT_EQ(value->QueryInterface(jqv::IObject::kId, &object), jqv::kOk);
  // QueryInterface added a reference, and Release returns how many are left: the one that value
  // holds.
  EXPECT_EQ(static_cast<jqv::IObject*>(object)->Release(), 1);

  ASSERT_EQ(document->GetValue(u"$(IFD)/{ushort=0x010F}", value.get()), jqv::kOk);
  EXPECT_EQ(document->GetValue(u"$(IFD)/{ushort=0x0001}", value.get()), jqv::kNotFound);
  EXPECT_EQ(document->GetValue(u"$(IFD)/{ushort=0x010F}", nullptr), jqv::kInvalidArgument);
  // The value must keep its text without the document. The two failed lookups before this must not
  // have changed it either.
  document.reset();
  uint32_t number = 0;
  const char16_t* text = nullptr;
  EXPECT_EQ(value->GetUInt32(&number), jqv::kWrongType);
  ASSERT_EQ(value->GetText(&text), jqv::kOk);
  EXPECT_EQ(std::u16string(text), u"Orvel");

  // A folder is no image, so no object is created.
  EXPECT_FALSE(JqvCreate<jqv::IImage>(*m_factory, &IFactory::OpenImage, m_folder.Path().c_str(),
                                      jqv::ImageFormat::kJpeg));
}

TEST(ImageLibraryLoader, NoClipOpensUntilALoadSucceeds) {
  // Loading lasts for the whole process, so a library loaded by another test would hide the
  // failures expected here.
  InFreshProcess([] {
    const ScratchFolder folder;
    EXPECT_FALSE(LoadImageLibrary(folder.Path()));
    // A file with the right name that can't be loaded must fail just like a missing one, and
    // neither may prevent the later load.
    folder.Write(jqv::kLibraryFileName, "no library");
    EXPECT_FALSE(LoadImageLibrary(folder.Path()));
    EXPECT_FALSE(CreateInformationManager(FixturePath("srgb.jpg"))->Open());

    EXPECT_TRUE(LoadImageLibrary(LibraryFolder()));
    // The folder still has the useless file, so this succeeds only because nothing is loaded
    // again.
    EXPECT_TRUE(LoadImageLibrary(folder.Path())) << "it is loaded once";
    EXPECT_TRUE(CreateInformationManager(FixturePath("srgb.jpg"))->Open());
  });
}

}  // namespace
}  // namespace vyr::test
