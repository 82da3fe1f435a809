/*
 * Runs the calibration library on one picture, with parameter files as the way in and out. Start
 * hands out an object only when the library was loaded and its settings documents were written. A
 * run saves the input record, calls the library with three paths and reads the calibrated record
 * back.
 */
#include "optra/calibration/alignra_lib.h"

#include <utility>

#include "foundation/debug_print.h"
#include "optra/calibration/work_folder.h"
#include "optra/parameters/optra_param_file.h"
#include "platform/file.h"

namespace vyr {
namespace {

// Major and minor of the last library that is told how the camera was held.
constexpr std::pair<uint16_t, uint16_t> kLastVersionWithAttitude = {1, 1};

}  // namespace

std::shared_ptr<AlignraLib> AlignraLib::Start(const std::u16string& libraryPath) {
  RemoveStaleTempFiles();
  const auto loader = LoadAlignraLib(libraryPath);
  if (!loader) return nullptr;
  const auto library = std::make_shared<AlignraLib>(*loader);
  const auto hold = HoldWorkFolder();
  return library->m_settingsFiles.WriteAll() ? library : nullptr;
}

std::optional<OPTRA_T> AlignraLib::RunAlignraCalib(const CalibRequest& request,
                                                   CalibParamStatus& status) {
  const auto fail = [&status](int32_t code) {
    status.code = code;
    return std::nullopt;
  };

  // Declared before the temporary files and so destroyed after them, whichever return is taken.
  const auto hold = HoldWorkFolder();
  const TempFile input;
  if (!input || !SaveOptraParam(InputRecord(request.record), input.Path())) {
    return fail(kCalibInputNotWritten);
  }
  const TempFile output;
  const auto settings = m_settingsFiles.PathFor(request.cameraModelId, request.lensType);
  if (!output || !settings) return fail(kCalibNoTempFile);

  const auto inputPath = platform::ToNarrowPath(input.Path());
  const auto settingsPath = platform::ToNarrowPath(*settings);
  const auto outputPath = platform::ToNarrowPath(output.Path());
  if (!inputPath || !settingsPath || !outputPath) return fail(kCalibNoTempFile);

  CalibImage picture = request.picture;
  // The library gets the real stride even where the request has 0: a width of 1000 gives 3000
  // bytes. The cast relies on CalibParamRunner having checked that the stride fits 32 bits.
  picture.stride = static_cast<int32_t>(request.Stride());
  CalibResultBlock block;
  status.code = m_loader.calib(&picture, inputPath->c_str(), settingsPath->c_str(),
                               outputPath->c_str(), request.lastCandidate ? 1 : 0, &block);
  // Copied before the code is tested, so that a failed run reports its scores too.
  status.scores = std::to_array(block.scores);
  if (!status.Succeeded()) return std::nullopt;

  OPTRA_T result = {};
  if (!LoadOptraParam(result, output.Path())) return fail(kCalibResultUnreadable);
  return result;
}

OPTRA_T AlignraLib::InputRecord(OPTRA_T record) const {
  // Pairs compare by major, then minor: 1.1 keeps the angles, 1.2 and 2.0 get zeros. An unknown
  // version is 0.0 and keeps them.
  if (std::pair(m_loader.version[0], m_loader.version[1]) > kLastVersionWithAttitude) {
    DebugPrint("Camera_PSI, Camera_Roll set to 0. \n");
    record.camera_psi = 0;
    record.camera_roll = 0;
  }
  return record;
}

}  // namespace vyr
