/*
 * Maps the differing color codes of a movie's metadata to one primaries class and one transfer
 * class, and reads single flags out of recording words. Each class getter tries its sources in a
 * fixed order, and the first that yields a class wins; a code that its table does not list lets
 * the next source try. With no source left the answer is kNone.
 */
#include "clipinfo/clip_records.h"

#include "clipinfo/code_table.h"

namespace vyr {
namespace {

using Primaries = ColorPrimariesClass;
using Transfer = TransferClass;

constexpr CodeRow<Primaries> kPrimariesByColorSpaceCode[] = {
    {1, Primaries::kBt709}, {2, Primaries::kBt2020}, {0x8002, Primaries::kWideGamut}};
constexpr CodeRow<Primaries> kPrimariesByColorInfo[] = {
    {0, Primaries::kBt709}, {1, Primaries::kBt2020}, {2, Primaries::kWideGamut}};
constexpr CodeRow<Primaries> kPrimariesByDescription[] = {{1, Primaries::kBt709},
                                                          {9, Primaries::kBt2020}};

constexpr CodeRow<Transfer> kTransferByGammaCode[] = {
    {24, Transfer::kQlog1}, {25, Transfer::kQlog2}, {36, Transfer::kQlog3}};
constexpr CodeRow<Transfer> kTransferByColorInfo[] = {
    {1, Transfer::kQlog1}, {2, Transfer::kQlog2}, {3, Transfer::kQlog3}};
// Type 0 counts as kQlog1 like type 1, so UsesLogCurve has to hold before this table is asked.
constexpr CodeRow<Transfer> kTransferByLogGamma[] = {
    {0, Transfer::kQlog1}, {1, Transfer::kQlog1}, {2, Transfer::kQlog2}, {3, Transfer::kQlog3}};
constexpr CodeRow<Transfer> kTransferByDescription[] = {
    {1, Transfer::kBt709}, {16, Transfer::kPq}, {18, Transfer::kHlg}};

// A recording word is a marker byte over 24 flags; all flags set means that they are unknown.
bool RecordingWordBit(bool hasWord, uint32_t word, int n) {
  // With n = 6, 0x01000040 answers true, while 0x01FFFFFF answers false because its flags are
  // unknown. n must lie in 0 to 23; higher bits belong to the marker byte.
  constexpr uint32_t kFlags = 0x00FFFFFF;
  return hasWord && (word & kFlags) != kFlags && (word >> n & 1) != 0;
}

}  // namespace

ColorPrimariesClass BasicVideoInfo::GetColorPrimariesClass() const {
  std::optional<Primaries> found;
  if (hasColorSpaceCode) found = LookUpCode(kPrimariesByColorSpaceCode, colorSpaceCode);
  if (!found && hasColorInfo) found = LookUpCode(kPrimariesByColorInfo, colorInfoGamut);
  // The log settings name a gamut in this one case; otherwise the choice is left to the color
  // description.
  if (!found && UsesLogCurve() && hasLogColor && logColorOn == 1 && logColorSpace == 1) {
    found = Primaries::kWideGamut;
  }
  if (!found && hasColorDescription) found = LookUpCode(kPrimariesByDescription, colorPrimaries);
  return found.value_or(Primaries::kNone);
}

TransferClass BasicVideoInfo::GetTransferClass() const {
  std::optional<Transfer> found;
  // Gamma code 36 gives kQlog3 even when the color description says 16, which alone would give
  // kPq.
  if (hasGammaCode) found = LookUpCode(kTransferByGammaCode, gammaCode);
  if (!found && hasColorInfo) found = LookUpCode(kTransferByColorInfo, colorInfoGamma);
  if (!found && UsesLogCurve()) found = LookUpCode(kTransferByLogGamma, logGammaType);
  if (!found && hasColorDescription) {
    found = LookUpCode(kTransferByDescription, transferCharacteristics);
  }
  return found.value_or(Transfer::kNone);
}

bool BasicVideoInfo::RecordingWord09Bit(int n) const {
  return RecordingWordBit(hasRecordingWord09, recordingWord09, n);
}

bool BasicVideoInfo::RecordingWord0ABit(int n) const {
  return RecordingWordBit(hasRecordingWord0A, recordingWord0A, n);
}

}  // namespace vyr
