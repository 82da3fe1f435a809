#include "tests/support/xml_items.h"

#include <expat.h>

#include <memory>
#include <vector>

#include "platform/file.h"

namespace vyr::test {

std::optional<XmlItems> ReadXmlItems(const std::u16string& path) {
  const auto bytes = platform::ReadWholeFile(path);
  if (!bytes) return std::nullopt;

  struct State {
    std::vector<std::string> open;
    XmlItems items;
  } state;
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreate(nullptr), XML_ParserFree);
  XML_SetUserData(parser.get(), &state);
  XML_SetElementHandler(
      parser.get(),
      [](void* data, const char* name, const char**) {
        static_cast<State*>(data)->open.push_back(name);
      },
      [](void* data, const char*) { static_cast<State*>(data)->open.pop_back(); });
  XML_SetCharacterDataHandler(parser.get(), [](void* data, const char* text, int length) {
    auto& [open, items] = *static_cast<State*>(data);
    if (open.size() == 3) items[open.back()].append(text, length);
  });
  const auto* text = reinterpret_cast<const char*>(bytes->data());
  if (XML_Parse(parser.get(), text, bytes->size(), XML_TRUE) != XML_STATUS_OK) return std::nullopt;
  return state.items;
}

}  // namespace vyr::test
