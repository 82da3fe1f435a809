#include "optra/calibration/settings_documents.h"

#include <array>

namespace vyr {
namespace {

constexpr std::array<std::string_view, kAlignraSettingsCount> kDocuments = {
    "%YAML:1.0\n"
    "calib:\n"
    "  name: general\n",

    "%YAML:1.0\r\n"
    "calib:\r\n"
    "  name: screen\r\n",

    "%YAML:1.0\n"
    "calib:\n"
    "  name: screen_special\n",
};

}  // namespace

std::string_view GetSettingsDocument(AlignraSettings settings) {
  return kDocuments.at(static_cast<size_t>(settings));
}

}  // namespace vyr
