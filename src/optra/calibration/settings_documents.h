// The tuning that the calibration library reads: YAML 1.0 documents with the root mapping "calib:".
#pragma once

#include <cstddef>
#include <string_view>

namespace vyr {

enum class AlignraSettings {
  kGeneral,            // Every lens but the flat-screen one. LF line ends.
  kScreenLens,         // The flat-screen lens. CR LF line ends.
  kScreenLensSpecial,  // The flat-screen lens on the one camera model that needs its own. LF.
};
inline constexpr size_t kAlignraSettingsCount = 3;

// The document's bytes, as they go into its file.
std::string_view GetSettingsDocument(AlignraSettings settings);

}  // namespace vyr
