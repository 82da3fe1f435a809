#pragma once

#include <cstdint>
#include <optional>

#include "platform/message_box.h"

namespace vyr {

// The ids of the messages in the resource library. Each of these is shown once in a process.
enum class PluginMessage : uint32_t {
  kLimitedSettings = 129,
  kUnsupportedClip = 130,
  kSingleLens = 134,
  kLensNotForCamera = 135,
};

// Shows a text of the resource library and waits for the user, from any thread. Answers the pressed
// button, or none when nothing was shown.
std::optional<platform::MessageAnswer> ShowPluginMessage(
    PluginMessage message, platform::MessageButtons buttons = platform::MessageButtons::kOk);

}  // namespace vyr
