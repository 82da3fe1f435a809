// Where a clip's settings record comes from, and when its calibration is run.
#pragma once

#include <optional>

#include "abi/importer.h"
#include "abi/settings_record.h"
#include "host/clip/vr180_wrapper.h"

namespace vyr {

// Makes a new clip's record in two calls. The first, with length 0, calibrates the clip and answers
// the length; the second writes the record, with every user setting off.
ImporterResult ImporterGetPrefs(const FileAccessRecord& file, SettingsRequest& request);

// Checks the record that the host has stored for `clip`, and gives the clip its settings level and
// its calibration: the record's when that was made for this class of lens, otherwise a new one.
// Answers the record with that calibration, or none for a record that is of no use.
std::optional<VRSettingsRecord> AcceptStoredSettings(VR180Wrapper& clip, const void* stored);

}  // namespace vyr
