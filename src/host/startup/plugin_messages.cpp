/*
 * Shows messages from the resource library and holds those in a fixed table to one turn in a
 * process. The table is asked before the text is loaded, so a message whose text cannot be loaded
 * has used its turn as well.
 */
#include "host/startup/plugin_messages.h"

#include <atomic>

#include "host/startup/resource_library.h"

namespace vyr {
namespace {

class MessageShowOnceTable {
 public:
  // False for a message of the table that was asked for before.
  bool MayShow(PluginMessage message) {
    for (Entry& entry : m_entries) {
      // Reads and clears the flag in one step, so that of two threads with the same message only
      // one gets true.
      if (entry.message == message) return entry.armed.exchange(false);
    }
    return true;
  }

 private:
  struct Entry {
    PluginMessage message;
    std::atomic<bool> armed = true;
  };

  Entry m_entries[4] = {{PluginMessage::kLimitedSettings},
                        {PluginMessage::kUnsupportedClip},
                        {PluginMessage::kSingleLens},
                        {PluginMessage::kLensNotForCamera}};
};

MessageShowOnceTable showOnceTable;

}  // namespace

std::optional<platform::MessageAnswer> ShowPluginMessage(PluginMessage message,
                                                         platform::MessageButtons buttons) {
  if (!showOnceTable.MayShow(message)) return std::nullopt;
  const auto text = LoadResourceText(static_cast<uint32_t>(message));
  if (!text) return std::nullopt;
  return platform::ShowMessageBox(u"Vyr VR Plugin", *text, buttons);
}

}  // namespace vyr
