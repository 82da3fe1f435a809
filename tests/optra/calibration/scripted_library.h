#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "optra/calibration/calib_param_runner.h"
#include "tests/support/environment.h"

namespace vyr::test {

// The arguments of one call of `calib`.
struct CalibCall {
  CalibImage image;
  std::string inputPath;
  std::string settingsPath;
  std::string outputPath;
  int32_t lastCandidate;
  CalibResultBlock& block;

  // Writes the input text back, followed by `changes`.
  void Answer(const std::string& changes) const;
};

std::string ReadNarrowPath(const std::string& path);

// The names in the work folder, apart from its lock.
std::vector<std::u16string> WorkFiles();

// Tests whose calibration library does what `script` says, in a temporary folder of their own.
class ScriptedLibrary : public testing::Test {
 protected:
  struct Result {
    bool ended = false;
    ParallaxCalibParam values;
    CalibParamStatus status;
  };

  ScriptedLibrary();

  // The path of the double with this file version, made ready to follow the script.
  static std::u16string PrepareDouble(const std::string& version);

  Result Calibrate(CalibParamRunner& runner, const CalibRequest& offered) const;
  Result Calibrate() const;

  static inline std::function<int32_t(const CalibCall&)> script;

  ScopedTempFolder tempFolder;
  std::shared_ptr<AlignraLib> library;
  std::vector<uint8_t> pixels;
  CalibRequest request;
};

}  // namespace vyr::test
