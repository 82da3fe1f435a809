/*
 * Copies what a maker note says about the recording into the video record and the expected file
 * size, tag by tag. Many values come with a has-flag, which tells a stored 0 from a tag that is
 * missing. ReadMakerTags runs the readers one after another, and one step of that order matters:
 * the gamma code must be read before the style, which it can overrule. A missing or short tag
 * makes a reader skip its fields or stop early, and is not reported as a failure.
 */
#include "clipinfo/movie_maker_tags.h"

#include <vector>

#include "clipinfo/maker_note_tags.h"
#include "clipinfo/stored_values.h"

namespace vyr {
namespace {

using namespace maker_note;

constexpr uint32_t kExifTimeOffset = 0x9011;
constexpr size_t kTimeOffsetLength = 6;  // "+09:00"
constexpr size_t kMaxStyleNameLength = 31;

std::optional<uint32_t> Element(const QnpTHM& tags, Tag tag, uint32_t index) {
  return AsNumber(tags.GetTag(tag, index));
}

// Empty unless the tag holds numbers of exactly that type.
template <class Number>
std::vector<Number> Array(const QnpTHM& tags, Tag tag) {
  // The width of Number alone picks the type to insist on, so Number has to be uint16_t or
  // uint32_t.
  constexpr auto kType = sizeof(Number) == 2 ? PzcVariantType::kUInt16 : PzcVariantType::kUInt32;
  const std::optional<PzcVAR> value = tags.GetTag(tag);
  if (!value || value->GetSubType() != kType) return {};
  return value->GetArray<Number>();
}

// An index past the end gives no value, and so does any index into the empty array that a missing
// or mistyped tag leaves.
template <class Number>
std::optional<Number> At(const std::vector<Number>& values, size_t index) {
  if (index >= values.size()) return std::nullopt;
  return values[index];
}

// A file of 4 GiB or more has 0 in the 32-bit field and its size in two further words.
uint64_t ReadFileSize(const QnpTHM& tags) {
  constexpr uint32_t kSize = 28, kLongSizeLow = 40, kLongSizeHigh = 41;
  const auto word = [&](uint32_t index) -> uint64_t {
    return Element(tags, kRecording, index).value_or(0);
  };
  // The lambda returns 64 bits so that the high word survives the shift: with 0 in the short
  // field, a high word of 1 and a low word of 0x10 give 0x100000010. If no word can be read the
  // size is 0.
  return word(kSize) != 0 ? word(kSize) : word(kLongSizeHigh) << 32 | word(kLongSizeLow);
}

// A count, followed by words that name their kind in their top byte.
void ReadRecordingWords(const QnpTHM& tags, BasicVideoInfo& video) {
  constexpr uint32_t kCountElement = 1;
  constexpr uint32_t kMaxWords = 15;
  const uint32_t count = Element(tags, kRecording, kCountElement).value_or(0);
  // A count above 15 is not cut down to 15; the words are then ignored altogether.
  if (count > kMaxWords) return;
  for (uint32_t i = 1; i <= count; ++i) {
    const auto word = Element(tags, kRecording, kCountElement + i);
    // A word of 0x09001234 has the kind 0x09 and is handed on whole, top byte included. A word
    // that cannot be read counts as 0 here and so matches neither kind.
    const uint32_t kind = word.value_or(0) >> 24;
    if (kind == 0x09) TakeIfRead(word, video.hasRecordingWord09, video.recordingWord09);
    if (kind == 0x0A) TakeIfRead(word, video.hasRecordingWord0A, video.recordingWord0A);
  }
}

void ReadCaptureRate(const QnpTHM& tags, BasicVideoInfo& video) {
  constexpr size_t kRate = 19, kScale = 20;
  const auto info = Array<uint32_t>(tags, kRecording);
  // Index 38 is the highest one used, so this single test covers the three reads. A shorter array
  // leaves the rate and scale unset too, though they come earlier in it.
  if (info.size() <= 38) return;
  video.hasCaptureRate = video.hasMn0034_38 = true;
  video.captureRate = info[kRate];
  video.captureScale = info[kScale];
  video.mn0034_38 = info[38];
}

void ReadColorCodes(const QnpTHM& tags, BasicVideoInfo& video) {
  constexpr uint32_t kCode = 1, kSubCode = 7;
  TakeIfRead(Element(tags, kGamma, kCode), video.hasGammaCode, video.gammaCode);
  // There is no has-flag for the sub-code: 0 also stands for a missing one.
  video.gammaSubCode = Element(tags, kGamma, kSubCode).value_or(0);
  TakeIfRead(Element(tags, kColorSpace, 0), video.hasColorSpaceCode, video.colorSpaceCode);

  constexpr size_t kGamut = 9, kCurve = 11;
  const auto info = Array<uint32_t>(tags, kEncoding);
  // The curve has the highest index used, so an array of fewer than 12 elements leaves the whole
  // group unset.
  if (info.size() <= kCurve) return;
  video.hasColorInfo = true;
  video.colorInfoGamut = info[kGamut];
  video.colorInfo10 = info[10];
  // Kept as a signed number: a stored 0xFFFFFFFF becomes -1.
  video.colorInfoGamma = static_cast<int32_t>(info[kCurve]);
}

// A preset style, or the style behind one of the three user slots.
std::optional<uint16_t> ResolveStyle(const QnpTHM& tags, uint16_t selected) {
  constexpr size_t kFirstUserSlot = 33;
  constexpr size_t kUserSlots = 3;
  if (IsPresetStyle(selected)) return selected;
  // The user slots are the selections 33, 34 and 35. Any other number that is not a preset gives
  // no style.
  if (selected < kFirstUserSlot || selected >= kFirstUserSlot + kUserSlots) return std::nullopt;

  const auto slots = Array<uint16_t>(tags, kUserStyleSlots);
  if (slots.size() != kUserSlots) return std::nullopt;
  // Selection 34 reads slots[1]. What is stored there must itself be a preset or a user style,
  // because the caller takes the result as the final code.
  const uint16_t style = slots[selected - kFirstUserSlot];
  if (!IsPresetStyle(style) && !IsUserStyle(style)) return std::nullopt;
  return style;
}

void ReadStyleValues(const QnpTHM& tags, BasicVideoInfo& video) {
  const bool monochrome = video.styleCode == kMonochromeStyle;
  // Index 42 is the highest one read here, so a shorter array gives none of these values, not even
  // the one at 13.
  if (const auto settings = Array<uint16_t>(tags, kTag0001); settings.size() > 42) {
    video.styleValues[1] = static_cast<int16_t>(settings[13]);
    if (!monochrome) {
      video.styleValues[2] = static_cast<int16_t>(settings[14]);
      video.styleValues[3] = static_cast<int16_t>(settings[42]);
    }
  }
  // Monochrome leaves values 2 and 3 alone and fills 4 and 5 instead, from a tag of its own.
  if (const auto info = Array<uint16_t>(tags, kTag0093); monochrome && info.size() > 15) {
    video.styleValues[4] = static_cast<int16_t>(info[14]);
    video.styleValues[5] = static_cast<int16_t>(info[15]);
  }
}

// Needs the gamma code: a gamma curve takes the place of the style.
void ReadStyle(const QnpTHM& tags, BasicVideoInfo& video) {
  constexpr size_t kFirstValue = 2, kSelectedStyle = 10, kReplacement = 18;
  const auto styleInfo = Array<uint16_t>(tags, kStyleInfo);
  if (styleInfo.size() <= kSelectedStyle) return;
  const std::optional<uint16_t> style = ResolveStyle(tags, styleInfo[kSelectedStyle]);
  // Both 0 and 0xFFFF mean that there is no replacement, and an array that ends before index 18
  // counts as 0. Any other number leaves all the style fields as they were.
  const uint16_t replacement = At(styleInfo, kReplacement).value_or(0);
  if (!style || video.gammaCode != 0 || (replacement != 0 && replacement != 0xFFFF)) return;

  // Has to be set before ReadStyleValues runs, which looks at it to choose between the monochrome
  // values and the others.
  video.styleCode = static_cast<int16_t>(*style);
  if (IsUserStyle(*style)) {
    // Only a user style has its name read. A missing name becomes an empty text and a long one is
    // cut to 31 bytes.
    const auto name = AsText(tags.GetTag(kUserStyleName));
    video.styleName = name.value_or("").substr(0, kMaxStyleNameLength);
  }
  video.styleValues[0] = static_cast<int16_t>(styleInfo[kFirstValue]);
  ReadStyleValues(tags, video);
}

// Two ways of reading stand side by side. Element gives 0 for an index past the end of a tag that
// is there, while Array with At leaves the field unset, also when the tag's numbers are not
// 32-bit.
void ReadSettings(const QnpTHM& tags, BasicVideoInfo& video) {
  if (const auto value = Element(tags, kRecording, 25)) video.mn0034_25 = *value;
  TakeIfRead(Element(tags, kEncoding, 4), video.hasMn4026_4, video.mn4026_4);
  TakeIfRead(Element(tags, kTag0001, 3), video.hasMn0001_3, video.mn0001_3);
  TakeIfRead(Element(tags, kTag0001, 11), video.hasMn0001_11, video.mn0001_11);
  TakeIfRead(Element(tags, kTag0001, 53), video.hasMn0001_53, video.mn0001_53);
  TakeIfRead(Element(tags, kTag0001, 66), video.hasMn0001_66, video.mn0001_66);
  TakeIfRead(Element(tags, kTag404B, 0), video.hasMn404B, video.mn404B);
  TakeIfRead(At(Array<uint32_t>(tags, kTag4025), 1), video.hasMn4025_1, video.mn4025_1);
  TakeIfRead(At(Array<uint32_t>(tags, kTag4018), 3), video.hasMn4018_3, video.mn4018_3);
}

}  // namespace

void ReadMakerTags(const QnpTHM& tags, ClipContents& clip) {
  clip.expectedFileSize = ReadFileSize(tags);
  ReadTimeOffset(tags, clip.video);
  ReadRecordingWords(tags, clip.video);
  ReadCaptureRate(tags, clip.video);
  ReadColorCodes(tags, clip.video);
  ReadStyle(tags, clip.video);
  ReadSettings(tags, clip.video);
}

void ReadTimeOffset(const QnpTHM& tags, BasicVideoInfo& video) {
  const std::optional<std::string> text = AsText(tags.GetTag(kExifTimeOffset));
  // Only the length is tested, not the form: a text of any other length leaves the field alone.
  if (text && text->size() == kTimeOffsetLength) video.timeOffsetText = *text;
}

}  // namespace vyr
