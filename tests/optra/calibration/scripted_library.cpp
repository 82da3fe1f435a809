/*
 * Connects the tests with the calibration double. PrepareDouble installs a handler in the loaded
 * double, which packs the arguments of each call into a CalibCall and passes it to the static
 * `script`. A test must therefore set the script before it calibrates.
 */
#include "tests/optra/calibration/scripted_library.h"

#include <fstream>
#include <numeric>
#include <sstream>

#include "optra/calibration/work_folder.h"
#include "platform/file.h"
#include "platform/library.h"
#include "tests/support/paths.h"

namespace vyr::test {

void CalibCall::Answer(const std::string& changes) const {
  // Binary, so that the line ends of the input come back unchanged.
  std::ofstream(outputPath, std::ios::binary) << ReadNarrowPath(inputPath) << changes;
}

// A file that cannot be opened gives an empty string.
std::string ReadNarrowPath(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

// tempFolder is declared before `library`, so the start already writes into the test's own folder.
ScriptedLibrary::ScriptedLibrary()
    : library(AlignraLib::Start(PrepareDouble("1.1.9.9"))), pixels(4 * 2 * 3) {
  std::iota(pixels.begin(), pixels.end(), 1);
  request.lensType = LensType::kDualWide;
  request.picture = {.width = 4, .height = 2, .stride = 0, .pixels = pixels.data()};
}

std::u16string ScriptedLibrary::PrepareDouble(const std::string& version) {
  const std::u16string path = DoublePath("calibration-" + version + ".dll");
  // The handler is a plain function pointer, so the lambda can capture nothing and `script` has to
  // be static.
  platform::Library::Load(path).value().Find<void (*)(CalibFunction)>("SetCalibHandler")(
      [](const CalibImage* image, const char* input, const char* settings, const char* output,
         int32_t last, CalibResultBlock* block) {
        return script({*image, input, settings, output, last, *block});
      });
  return path;
}

ScriptedLibrary::Result ScriptedLibrary::Calibrate(CalibParamRunner& runner,
                                                   const CalibRequest& offered) const {
  Result result;
  result.ended = runner.CreateCalibParam(library, offered, result.values, result.status);
  return result;
}

ScriptedLibrary::Result ScriptedLibrary::Calibrate() const {
  // A new runner each time, so these calls never refuse one another.
  CalibParamRunner runner;
  return Calibrate(runner, request);
}

std::vector<std::u16string> WorkFiles() {
  auto names = platform::ListFolder(GetTempWorkFolder().value());
  std::erase(names, u"Kro.lock");
  return names;
}

}  // namespace vyr::test
