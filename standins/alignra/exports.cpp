/*
 * Offers the calibration as one C function that works on files. Lens and settings are both read
 * before any matching starts; the outcome then goes into the caller's scores and, if usable, into
 * the output file. Failures come back as codes, and standard exceptions are caught before they can
 * cross the C boundary.
 */
#include <exception>
#include <string>
#include <type_traits>

#include "optra/parameters/expression_file.h"
#include "optra/parameters/expression_interpreter.h"
#include "optra/parameters/optra_param_file.h"
#include "platform/file.h"
#include "standins/alignra/calibrate.h"

namespace vyr::alignra {
namespace {

using platform::FromNarrowPath;

// The record's version text points into `text`.
std::optional<OPTRA_T> LoadLens(const char* path, ParamText& text) {
  const auto tokens = LoadExpressionFile(FromNarrowPath(path));
  OPTRA_T lens{};
  if (!tokens || !ExecuteStatements(text, *tokens) || !ReadWrittenOptraParam(lens, text))
    return std::nullopt;
  return lens;
}

std::optional<Settings> LoadSettings(const char* path) {
  const auto bytes = platform::ReadWholeFile(FromNarrowPath(path));
  return bytes ? ParseSettings(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

int32_t CalibrateFiles(const CalibImage& image, const char* inputPath, const char* settingsPath,
                       const char* outputPath, CalibResultBlock& result) {
  // Has to outlive the lens, whose version text points into it, until the save below.
  ParamText text;
  const std::optional<OPTRA_T> lens = LoadLens(inputPath, text);
  if (!lens) return kBadLens;
  const std::optional<Settings> settings = LoadSettings(settingsPath);
  if (!settings) return kBadSettings;

  const auto [code, matches, fit] = Calibrate(image, *lens, *settings);
  result.scores[kMatchesFound] = static_cast<double>(matches);
  result.scores[kMatchesAgreeing] = static_cast<double>(fit.agreeing);
  // A failed calibration still reports its two counts, but leaves the errors in the caller's block
  // untouched.
  if (code != kCalibSuccess && code != kCalibWeakFit) return code;
  result.scores[kErrorBefore] = fit.errorBefore;
  result.scores[kErrorAfter] = fit.errorAfter;
  // A weak fit is saved too and keeps its code. A failed save replaces either code, after the
  // scores have been set.
  return SaveOptraParam(fit.calibration, FromNarrowPath(outputPath)) ? code : kCannotWrite;
}

}  // namespace

// The last picture of a clip is held to the same standard as any other: no calibration is better
// than a wrong one.
extern "C" int32_t calib(const CalibImage* image, const char* inputPath, const char* settingsPath,
                         const char* outputPath, int32_t /*lastCandidate*/,
                         CalibResultBlock* result) {
  if (!image || !inputPath || !settingsPath || !outputPath || !result) return kBadArgument;
  try {
    return CalibrateFiles(*image, inputPath, settingsPath, outputPath, *result);
  } catch (const std::exception&) {
    return kOutOfResources;
  }
}

// Stops the build when the signature drifts from the shared function type.
static_assert(std::is_same_v<decltype(&calib), CalibFunction>);

}  // namespace vyr::alignra
