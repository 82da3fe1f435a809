#pragma once

// Each function appends its items in the order in which they are listed to the user.

#include "clipinfo/clip_contents.h"
#include "clipinfo/information_items.h"
#include "clipinfo/jqv_parser.h"
#include "clipinfo/maker_metadata_manager.h"

namespace vyr {

// File, camera and lens: the image library's own items, and the tags where it has no item.
void AddCommonDisplayItems(const BasicFileInfo& file, const HulJQVParser& parser,
                           DisplayItemList& items);

// Duration, timecodes, sound format, capture rate and style.
void AddMovieDisplayItems(const ClipContents& clip, DisplayItemList& items);

void AddMakerValueDisplayItems(const HulQNPParserMetadataManager& values, DisplayItemList& items);

}  // namespace vyr
