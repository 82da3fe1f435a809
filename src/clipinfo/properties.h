#pragma once

// Each function appends the numeric properties that follow a clip's file size.

#include "clipinfo/clip_contents.h"
#include "clipinfo/information_items.h"
#include "clipinfo/maker_metadata_manager.h"

namespace vyr {

void AddStillProperties(const BasicStillInfo& still, PropertyList& properties);
void AddMovieProperties(const ClipContents& clip, PropertyList& properties);

// Only the values that were read.
void AddMakerValueProperties(const HulQNPParserMetadataManager& values,
                             const MakerNoteValues& makerNote, PropertyList& properties);

}  // namespace vyr
