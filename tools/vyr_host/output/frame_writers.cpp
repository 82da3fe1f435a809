/*
 * Builds the function that writes a clip's frames in the form of the chosen output kind. What the
 * PNG and y4m forms need of the clip, such as its colour or frame rate, is read once while the
 * writer is made, so an unsuitable clip throws before any frame arrives. The returned functions
 * keep a reference to the file and their own copies of the rest.
 */
#include "tools/vyr_host/output/frame_writers.h"

#include <stdexcept>
#include <vector>

#include "tools/vyr_host/output/png.h"
#include "tools/vyr_host/output/unpack.h"

namespace vyr::host_tool {
namespace {

FrameWriter PngWriter(OutputFile& file, const editor::Clip& clip) {
  editor::ColourProfile colour;
  try {
    colour = clip.Colour();
  } catch (const editor::Failure& failure) {
    // A still in an unknown colour space has no profile, and needs none to be written.
    if (failure.answer != kImporterNotApplicable || !clip.Information().isStill) throw;
  }
  // Each call writes a complete PNG, so one file should get one frame. The profile is passed as a
  // view of the captured colour, which outlives the call.
  return [&file, colour](const OpaqueHostFrame& frame) {
    WritePng(file, {.width = uint32_t(frame.format.width),
                    .height = uint32_t(frame.format.height),
                    .pixels = ToRgb24(frame, colour.record),
                    .iccProfile = colour.icc,
                    .profileName = colour.name});
  };
}

// `description` is the header's text after the size, which the first frame gives.
template <typename Sample>
FrameWriter PlanarWriter(OutputFile& file, const std::string& description) {
  return
      [&file, description, planes = std::vector<Sample>()](const OpaqueHostFrame& frame) mutable {
        // Empty planes mark the first frame: ToPlanar422 fills them below, so the header is
        // written once. Later frames must have the same size, as nothing in the file would tell of
        // another.
        if (planes.empty()) {
          file.Write("YUV4MPEG2 W" + std::to_string(frame.format.width) + " H" +
                     std::to_string(frame.format.height) + description + "\n");
        }
        file.Write("FRAME\n");
        ToPlanar422(frame, planes);
        file.WriteNumbers<Sample>(planes);
      };
}

FrameWriter Y4mWriter(OutputFile& file, const editor::Clip& clip) {
  const FileInformation& information = clip.Information();
  if (information.isStill) throw std::runtime_error("a still cannot be written as .y4m");
  const bool tenBits = clip.PixelFormat() == HostPixelFormat::kV210;
  // The rate is written as a fraction: a timeScale of 30000 and a sampleDelta of 1001 give
  // F30000:1001.
  const std::string description =
      " F" + std::to_string(information.timeScale) + ":" + std::to_string(information.sampleDelta) +
      " Ip A1:1 " + (tenBits ? "C422p10" : "C422") +
      " XCOLORRANGE=" + (clip.Colour().record.fullRange ? "FULL" : "LIMITED");
  return tenBits ? PlanarWriter<uint16_t>(file, description)
                 : PlanarWriter<uint8_t>(file, description);
}

}  // namespace

FrameWriter MakeFrameWriter(OutputKind kind, OutputFile& file, const editor::Clip& clip) {
  if (kind == OutputKind::kPng) return PngWriter(file, clip);
  if (kind == OutputKind::kY4m) return Y4mWriter(file, clip);
  return [&file](const OpaqueHostFrame& frame) { file.Write(frame.Bytes()); };
}

}  // namespace vyr::host_tool
