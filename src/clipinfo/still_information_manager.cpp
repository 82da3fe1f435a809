/*
 * Fills the still part of a clip from the parser's raw blocks and tag queries, then adds the
 * still's properties and reasons to the shared lists. ReadContents supplies the data that the
 * other two methods use.
 */
#include "clipinfo/still_information_manager.h"

#include "clipinfo/properties.h"
#include "clipinfo/query_paths.h"
#include "clipinfo/support_rules.h"

namespace vyr {
namespace {

uint32_t ReadColorSpace(const HulJQVParser& parser) {
  const auto block =
      RawBlockAs<jqv::ColorSpaceBlock>(parser.GetRawBlock(jqv::ColorSpaceBlock::kId));
  if (!block) return kStillColorSpaceSrgb;
  // Code 0 in the block defers to the EXIF tag. A missing block never gets this far and counts as
  // sRGB.
  return block->code != 0 ? block->code : parser.GetUInt16(query::kColorSpace).value_or(0);
}

}  // namespace

bool StillInformationManager::ReadContents(const HulJQVParser& parser) {
  const auto size =
      RawBlockAs<jqv::PictureSizeBlock>(parser.GetRawBlock(jqv::PictureSizeBlock::kId));
  // Without a picture size the clip is left untouched and reading fails.
  if (!size) return false;

  BasicStillInfo& still = m_clip.still;
  still.present = true;
  still.formatCode = BoxCode("jpeg");
  still.width = size->width;
  still.height = size->height;
  still.colorSpace = ReadColorSpace(parser);
  still.makerStillFlag = parser.GetUInt16(query::kStillFlag) == 1;
  TakeIfRead(m_clip.makerNote.vrClearSetting, still.hasVrClearSetting, still.vrClearSetting);
  return true;
}

void StillInformationManager::BuildPropertyList() {
  // The base class goes first so that its properties precede those of the still.
  BaseInformationManager::BuildPropertyList();
  AddStillProperties(m_clip.still, m_properties);
}

void StillInformationManager::CollectUnsupportReasons() { AddStillReasons(m_clip, m_reasons); }

}  // namespace vyr
