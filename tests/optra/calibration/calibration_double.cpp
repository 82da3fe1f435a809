// A calibration library that leaves every call to a function of the test that loaded it.
#include "abi/calibration_library.h"

namespace {

vyr::CalibFunction handler = nullptr;

}  // namespace

extern "C" void SetCalibHandler(vyr::CalibFunction function) { handler = function; }

extern "C" int32_t calib(const vyr::CalibImage* image, const char* inputPath,
                         const char* settingsPath, const char* outputPath, int32_t lastCandidate,
                         vyr::CalibResultBlock* result) {
  return handler(image, inputPath, settingsPath, outputPath, lastCandidate, result);
}
