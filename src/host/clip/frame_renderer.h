#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "colour/fourcc_converter.h"
#include "host/clip/applied_settings.h"
#include "host/clip/clip_description.h"
#include "host/clip/frame_request.h"
#include "host/clip/picture_buffer.h"
#include "optra/optra_if.h"

namespace vyr {

// Turns a clip's source pictures into the host's frames. 8-bit movies are rendered straight into
// the frame; 10-bit movies and stills into a working picture, which is then repacked.
class FrameRenderer {
 public:
  // Sets the engine's pixel format; null when it is refused. The engine must outlive the renderer.
  static std::unique_ptr<FrameRenderer> Create(KroOptraIF& engine, const ClipDescription& clip);

  FrameRenderer(KroOptraIF& engine, const ClipDescription& clip);

  // False, with the host's frame left unwritten, for a size that cannot be rendered. A movie's
  // coordinate map is kept for as long as the size and the settings stay the same.
  bool Render(const uint8_t* source, const AppliedSettings& settings, const FrameRequest& request);

 private:
  // Where the engine renders to.
  struct Target {
    uint8_t* pixels;
    PictureSize size;
    int32_t rowBytes;
  };

  // Everything that a coordinate map depends on.
  struct MapKey {
    PictureSize size;
    int32_t rowBytes;
    AppliedSettings settings;

    bool operator==(const MapKey&) const = default;
  };

  bool RenderAndRepack(const uint8_t* source, const AppliedSettings& settings,
                       const FrameRequest& request);
  bool RenderInto(const Target& target, const uint8_t* source, const AppliedSettings& settings,
                  const FrameRequest& request);
  bool RenderUnconverted(const Target& target, const uint8_t* source);
  bool ConfigureEngine(const Target& target, const AppliedSettings& settings);
  bool PrepareMap(const Target& target, const AppliedSettings& settings);

  KroOptraIF& m_engine;
  ClipDescription m_clip;
  EPixelFormat m_format;
  EOutputMode m_mode;
  ELayout m_layout;
  std::optional<MapKey> m_preparedMap;
  std::optional<CThConvertFourCC> m_repacker;
  PictureBuffer m_intermediate;  // a movie's working picture, made once at the full size
};

}  // namespace vyr
