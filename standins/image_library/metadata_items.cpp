/*
 * Turns the tags and picture facts of a clip into labelled items that a caller reads through an
 * interface. ListMetadataItems first gathers plain ItemData trees, mostly from tables of rows, and
 * then wraps each top-level entry in an object. Children become objects when GetChild is asked for
 * them. Every object owns its data, so none depends on the clip or on its parent.
 */
#include "standins/image_library/metadata_items.h"

#include <span>

#include "platform/text.h"

namespace vyr::image_library {
namespace {

using enum Directory;
using jqv::ItemKind;

struct ItemData {
  ItemKind kind;
  std::u16string label;
  std::optional<std::u16string> value = std::nullopt;  // a group has none
  std::u16string unit = {};
  std::vector<ItemData> children = {};
};

class MetadataItem final : public Object<jqv::IMetadataItem> {
 public:
  explicit MetadataItem(ItemData data) : m_data(std::move(data)) {}

  Result GetKind(ItemKind* kind) noexcept override { return Answer(kind, m_data.kind); }

  Result HasValue(bool* hasValue) noexcept override {
    return Answer(hasValue, m_data.value.has_value());
  }

  Result GetText(jqv::ItemText which, jqv::IValue* holder) noexcept override {
    // Copying the text can throw, and an exception that reached the edge of this noexcept method
    // would end the program.
    return Guarded([&] {
      switch (which) {
        case jqv::ItemText::kLabel:
          return Value::Fill(holder, m_data.label);
        case jqv::ItemText::kValue:
          // Here a group answers kNotFound, while an item without a unit answers the request below
          // with an empty text and kOk.
          return m_data.value ? Value::Fill(holder, *m_data.value) : jqv::kNotFound;
        case jqv::ItemText::kUnit:
          return Value::Fill(holder, m_data.unit);
      }
      // Reached when the caller passes a number that is none of the enumerators.
      return jqv::kInvalidArgument;
    });
  }

  Result GetChildCount(uint32_t* count) noexcept override {
    return Answer(count, static_cast<uint32_t>(m_data.children.size()));
  }

  Result GetChild(uint32_t index, jqv::IMetadataItem** child) noexcept override {
    if (index >= m_data.children.size()) return jqv::kNotFound;
    // Each call copies the child's whole subtree into a new object, so asking twice for one index
    // gives two objects, and each outlives the parent if need be.
    return Create<MetadataItem>(child, m_data.children[index]);
  }

 private:
  ItemData m_data;
};

// An item that shows the text of a tag. Of several rows of one kind, the first that is found
// counts.
struct TextRow {
  ItemKind kind;
  const char16_t* label;
  TagQuery tag;
};

constexpr TextRow kCameraRows[] = {
    {ItemKind::kMake, u"Make", {kIfd0, 0x010F}},
    {ItemKind::kModel, u"Model", {kIfd0, 0x0110}},
    {ItemKind::kFirmware, u"Firmware", {kIfd0, 0x0131}},
    {ItemKind::kBodySerial, u"Serial number", {kExif, 0xA431}},
};
// The rows of one kind must stay next to each other, the preferred source first: the maker note's
// lens name wins over the Exif one.
constexpr TextRow kLensRows[] = {
    {ItemKind::kLensName, u"Name", {kMakerNote, 0x0095}},
    {ItemKind::kLensName, u"Name", {kExif, 0xA434}},
    {ItemKind::kLensSerial, u"Serial number", {kExif, 0xA435}},
};
// The Exif time is preferred, and that of IFD0 stands in when it is missing.
constexpr TextRow kTimeRows[] = {
    {ItemKind::kCaptureTime, u"Recorded", {kExif, 0x9003}},
    {ItemKind::kCaptureTime, u"Recorded", {kIfd0, 0x0132}},
};

void AddTexts(const ClipTags& tags, std::span<const TextRow> rows, std::vector<ItemData>& items) {
  for (const TextRow& row : rows) {
    // Looks at the last item alone. Once 0x0095 has given a lens name, the row for 0xA434 is
    // skipped and 0xA435 is tried next.
    if (!items.empty() && items.back().kind == row.kind) continue;
    if (auto text = tags.FindAs<std::u16string>(row.tag)) {
      items.push_back({row.kind, row.label, std::move(text)});
    }
  }
}

void AddGroup(ItemData group, const ClipTags& tags, std::span<const TextRow> rows,
              std::vector<ItemData>& items) {
  AddTexts(tags, rows, group.children);
  // A group without any child is dropped, so no bare heading appears.
  if (!group.children.empty()) items.push_back(std::move(group));
}

// With up to three decimals: "25", "29.97", "23.976".
std::string RateText(uint64_t timeScale, uint64_t sampleDelta) {
  // Half the divisor is added to round to the nearest thousandth: 30000 and 1001 give 30000500 /
  // 1001 = 29970. The divisor must not be 0, which the caller checks.
  const uint64_t thousandths = (timeScale * 1000 + sampleDelta / 2) / sampleDelta;
  // The added 1000 keeps leading zeros: 50 thousandths become "1050" and then "050".
  std::string decimals = std::to_string(1000 + thousandths % 1000).substr(1);
  // If all three digits are zeros, the search gives npos, and npos + 1 wraps to 0, so everything
  // is erased and the point is left out too.
  decimals.erase(decimals.find_last_not_of('0') + 1);
  return std::to_string(thousandths / 1000) + (decimals.empty() ? "" : ".") + decimals;
}

}  // namespace

ObjectList ListMetadataItems(const ClipMetadata& clip) {
  std::vector<ItemData> items;
  AddGroup({ItemKind::kCameraGroup, u"Camera"}, clip.tags, kCameraRows, items);
  AddGroup({ItemKind::kLensGroup, u"Lens"}, clip.tags, kLensRows, items);
  // The last item may be the lens group here, but its kind differs from that of the time rows, so
  // none is skipped on its account.
  AddTexts(clip.tags, kTimeRows, items);
  if (clip.HasPicture()) {
    const std::string size = std::to_string(clip.width) + " x " + std::to_string(clip.height);
    items.push_back({ItemKind::kPictureSize, u"Picture size", platform::ToUtf16(size), u"pixels"});
  }
  if (clip.timeScale != 0 && clip.sampleDelta != 0) {
    const std::string rate = RateText(clip.timeScale, clip.sampleDelta);
    items.push_back({ItemKind::kFrameRate, u"Frame rate", platform::ToUtf16(rate), u"fps"});
  }

  ObjectList list;
  for (ItemData& item : items) list.Add(ComPtr<jqv::IObject>(new MetadataItem(std::move(item))));
  return list;
}

}  // namespace vyr::image_library
