/*
 * Builds the part of the display list that stills and movies have in common. The file name and the
 * make come first, then what the image library reports, in its order. Each kind in kShownKinds
 * that is still missing after that is looked up in the tags by FallbackText, so a library item
 * wins over a tag. Both ways end in AddItem, which respells rates, limits the length and lists a
 * lens name twice. The lens serial closes the list.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "clipinfo/display_items.h"
#include "clipinfo/query_paths.h"
#include "foundation/debug_print.h"
#include "platform/system.h"

namespace vyr {
namespace {

using enum eDisplayInformationID;
using OptionalText = std::optional<std::u16string>;

constexpr size_t kMaxItemLength = 255;
constexpr size_t kTagTextBuffer = 128;
constexpr std::u16string_view kUncalibratedMark = u" *";

// The order of the rows is the order in which missing items are filled in from the tags.
constexpr struct {
  jqv::ItemKind kind;
  eDisplayInformationID id;
} kShownKinds[] = {
    {jqv::ItemKind::kModel, kModel},
    {jqv::ItemKind::kFirmware, kFirmware},
    {jqv::ItemKind::kCaptureTime, kCaptureTime},
    {jqv::ItemKind::kLensName, kMarkedLensName},
    {jqv::ItemKind::kPictureSize, kPictureSize},
    {jqv::ItemKind::kBodySerial, kBodySerial},
    {jqv::ItemKind::kFrameRate, kFrameRate},
};

// Rates are shown with two decimals.
constexpr struct {
  std::u16string_view libraryText;
  std::u16string_view shownText;
} kRespeltRates[] = {
    {u"23.976", u"23.98"}, {u"24", u"24.00"},   {u"25", u"25.00"},
    {u"50", u"50.00"},     {u"100", u"100.00"},
};

// Both numbers must match exactly: 30000 over 1001 is shown as 29.97, but the pair 24 and 1 has no
// row and gives no text.
constexpr struct {
  uint32_t rate;
  uint32_t scale;
  const char16_t* text;
} kNamedRates[] = {
    {24000, 1001, u"23.98"},   {24000, 1000, u"24.00"},   {25000, 1000, u"25.00"},
    {30000, 1001, u"29.97"},   {50000, 1000, u"50.00"},   {60000, 1001, u"59.94"},
    {100000, 1000, u"100.00"}, {120000, 1001, u"119.88"}, {150000, 1000, u"150.00"},
    {180000, 1001, u"179.82"}, {200000, 1000, u"200.00"}, {240000, 1001, u"239.76"},
};

OptionalText TagText(const HulJQVParser& parser, const char16_t* path) {
  std::array<char16_t, kTagTextBuffer> buffer{};
  if (!parser.GetStringW(path, buffer)) return std::nullopt;
  return buffer.data();
}

OptionalText NamedFrameRate(const HulJQVParser& parser) {
  const auto rate = parser.GetUInt32(query::kFrameRate);
  const auto scale = parser.GetUInt32(query::kFrameRateScale);
  for (const auto& row : kNamedRates) {
    // An absent tag is an empty optional, which equals no number, so a clip without a rate or a
    // scale falls through to the end.
    if (rate == row.rate && scale == row.scale) return row.text;
  }
  return std::nullopt;
}

OptionalText FallbackText(const HulJQVParser& parser, eDisplayInformationID id) {
  switch (id) {
    case kFirmware:
      return TagText(parser, query::kFirmware);
    case kMarkedLensName:
      if (OptionalText name = TagText(parser, query::kLensName)) return name;
      return TagText(parser, query::kExifLensName);
    case kBodySerial:
      return TagText(parser, query::kBodySerial);
    case kFrameRate:
      return NamedFrameRate(parser);
    // Model, capture time and picture size have no tag to fall back on. They end here and stay out
    // of the list.
    default:
      DebugPrint("Unknown eDisplayInformationID=%u \n", static_cast<unsigned>(id));
      return std::nullopt;
  }
}

std::u16string_view RespeltRate(std::u16string_view text) {
  for (const auto& row : kRespeltRates) {
    if (text == row.libraryText) return row.shownText;
  }
  return text;
}

void AddItem(const BasicFileInfo& file, eDisplayInformationID id, std::u16string_view value,
             DisplayItemList& items) {
  // This constructor takes a start and a count, so a longer value is cut to 255 characters.
  const std::u16string text(id == kFrameRate ? RespeltRate(value) : value, 0, kMaxItemLength);
  items.push_back({id, text});
  if (id != kMarkedLensName) return;
  // The mark is two characters long, so a name of up to 253 characters gets it; a longer one is
  // listed unmarked rather than cut further.
  if (!file.hasLensCalibration && text.size() + kUncalibratedMark.size() <= kMaxItemLength) {
    items.back().text += kUncalibratedMark;
  }
  items.push_back({kLensName, text});
}

}  // namespace

void AddCommonDisplayItems(const BasicFileInfo& file, const HulJQVParser& parser,
                           DisplayItemList& items) {
  items.push_back({kFileName, file.fileName});
  if (const OptionalText make = TagText(parser, query::kMake)) items.push_back({kMake, *make});

  for (size_t i = 0; i < parser.GetItemCount(); ++i) {
    const JQVMetadataItem& item = *parser.GetItem(i);
    for (const auto& [kind, id] : kShownKinds) {
      if (item.kind == kind) AddItem(file, id, item.valueText, items);
    }
  }
  for (const auto& [kind, id] : kShownKinds) {
    // Items are matched by id, so one that the library delivered is not added again from a tag.
    if (std::ranges::count(items, id, &DisplayInformationItem::id) != 0) continue;
    if (const OptionalText text = FallbackText(parser, id)) AddItem(file, id, *text, items);
  }
  // Appended even when the serial is empty.
  items.push_back({kLensSerial, platform::FromAnsiCodePage(file.lensSerial)});
}

}  // namespace vyr
