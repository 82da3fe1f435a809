#pragma once

#include "abi/settings_record.h"
#include "optra/optra_if.h"

namespace vyr {

// The settings that a clip renders with: the user's last record, and the clip's own calibration.
struct AppliedSettings {
  // Takes the user's settings over from a record of the host; its calibration is never taken.
  void Adopt(const VRSettingsRecord& stored);

  // Sets the engine's mask, corrections and angles.
  void ApplyTo(KroOptraIF& engine) const;

  bool operator==(const AppliedSettings&) const = default;

  VRSettingsRecord record;
};

}  // namespace vyr
