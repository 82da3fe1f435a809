/*
 * Runs the checks that a clip must pass, cheapest answer first: it opens, its lens is known, it is
 * supported. Only a failure of the last one shows a message, and an admitted clip may still bring
 * up notices about its lens.
 */
#include "host/clip/clip_admission.h"

#include "host/startup/importer_startup.h"
#include "host/startup/plugin_messages.h"

namespace vyr {
namespace {

// A lens that is not paired wins over other reasons wherever it stands in the list; an empty list
// gives the general message.
PluginMessage ExplainRefusal(const KroUnsupportReasonList& reasons) {
  for (size_t index = 0; index < reasons.GetCount(); ++index) {
    if (reasons.GetReason(index) == UnsupportReasonCode::kLensNotPaired) {
      return PluginMessage::kLensNotForCamera;
    }
  }
  return PluginMessage::kUnsupportedClip;
}

}  // namespace

std::optional<ClipLens> AdmitClip(InformationManager& manager) {
  if (!manager.Open() || !manager.IsKnownLens()) return std::nullopt;
  if (!manager.CheckSupported()) {
    ShowPluginMessage(ExplainRefusal(*manager.CreateUnsupportReasonList()));
    return std::nullopt;
  }

  const BasicFileInfo file = manager.GetFileInfo();
  const ClipLens lens = {.hasCalibration = file.hasLensCalibration,
                         .isType3 = file.lensType == LensType::kDualScreen,
                         .isSingle = file.lensType == LensType::kSingle};
  if (lens.isSingle) ShowPluginMessage(PluginMessage::kSingleLens);
  // A single-lens clip in the editor gets both messages, this one second.
  if (HostIsEditor() && (!lens.hasCalibration || lens.isType3 || lens.isSingle)) {
    ShowPluginMessage(PluginMessage::kLimitedSettings);
  }
  return lens;
}

}  // namespace vyr
