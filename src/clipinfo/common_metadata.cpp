/*
 * Fills the file record and the maker-note values from one parser. Within each step the texts are
 * read before what is derived from them: the make decides isMakerFile, the model text may give the
 * model id, and the lens name gives the lens type.
 */
#include "clipinfo/common_metadata.h"

#include <array>

#include "clipinfo/name_digests.h"
#include "clipinfo/product_tables.h"
#include "clipinfo/query_paths.h"
#include "foundation/debug_print.h"

namespace vyr {
namespace {

// The buffers that a text must fit, terminator included.
constexpr size_t kTextBuffer = 128;
constexpr size_t kSerialBuffer = 32;
constexpr size_t kLensNameBuffer = 256;

constexpr size_t kMaxMakeLength = 31;
constexpr size_t kMaxModelLength = 63;

// A text that does not fit the buffer fails, while one that fits but exceeds maxLength is cut: a
// make of 40 characters fits 128 and is stored as its first 31.
template <size_t BufferSize>
bool ReadText(const HulJQVParser& parser, const char16_t* path, std::string& field,
              size_t maxLength = BufferSize) {
  std::array<char, BufferSize> buffer{};
  if (!parser.GetStringA(path, buffer)) return false;
  field = std::string_view(buffer.data()).substr(0, maxLength);
  return true;
}

void ReadCamera(const HulJQVParser& parser, BasicFileInfo& file) {
  ReadText<kTextBuffer>(parser, query::kMake, file.make, kMaxMakeLength);
  file.isMakerFile = file.make == kMakerName && parser.HasMakerNote();
  ReadText<kTextBuffer>(parser, query::kModel, file.model, kMaxModelLength);
  ReadText<kTextBuffer>(parser, query::kSoftware, file.software);
  ReadText<kSerialBuffer>(parser, query::kBodySerial, file.bodySerial);

  const CameraModelId notedModel = parser.GetUInt32(query::kModelId).value_or(0);
  file.modelIdFromMakerNote = notedModel != 0;
  // An id of 0 counts as absent, and the id is then looked up by the model text just read.
  file.cameraModelId = notedModel != 0 ? notedModel : LookupModelIdByName(file.model);

  // The unsigned element is reinterpreted as signed, so 0xFFFF becomes -1. A missing tag gives 0,
  // the same as a stored 0.
  file.mn0002_0 = static_cast<int16_t>(parser.GetUInt16(query::kMn0002_0).value_or(0));
  file.mn0002_0Is3 = file.mn0002_0 == 3;
}

void ReadLens(const HulJQVParser_Impl& parser, BasicFileInfo& file) {
  // The Exif name is read only when the maker note's cannot be, and the lens type follows from
  // whichever was taken.
  if (!ReadText<kLensNameBuffer>(parser, query::kLensName, file.lensName)) {
    ReadText<kLensNameBuffer>(parser, query::kExifLensName, file.lensName);
  }
  file.lensType = LookupLensTypeByName(file.lensName);
  ReadText<kSerialBuffer>(parser, query::kLensSerial, file.lensSerial);
  file.hasLensCalibration = parser.GetLensCalibration(nullptr);
}

// The two flags are false when their tag is missing. The other values stay optional, so that
// absent can be told from 0.
MakerNoteValues ReadMakerNoteValues(const HulJQVParser& parser) {
  return {
      .mn4023Unsupported = parser.GetUInt32(query::kMn4023_1) == 1u,
      .mn402BUnsupported = parser.GetUInt32(query::kMn402B_1) == 1u,
      .mn0001_57 = parser.GetUInt16(query::kMn0001_57),
      .mn0093_38 = parser.GetUInt16(query::kMn0093_38),
      .mn0093_28 = parser.GetUInt16(query::kMn0093_28),
      .mn0093_29 = parser.GetUInt16(query::kMn0093_29),
      .vrClearSetting = parser.GetUInt16(query::kVrClearSetting),
  };
}

}  // namespace

void ReadCommonMetadata(const HulJQVParser_Impl& parser, ClipContents& clip) {
  ReadCamera(parser, clip.file);
  ReadLens(parser, clip.file);
  clip.makerNote = ReadMakerNoteValues(parser);
  if (const auto setting = clip.makerNote.vrClearSetting) {
    DebugPrint("vrClearSetting = 0x%X\n", *setting);
  }
}

}  // namespace vyr
