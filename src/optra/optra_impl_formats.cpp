// The CPU engine's pixel formats, picture sizes and row bytes.
#include "optra/engine_views.h"
#include "optra/optra_impl.h"

namespace vyr {
namespace {

// The scale is a shift count: 0 keeps the full size, 1 halves each side and 2 quarters it.
constexpr int kMaxRawScale = 2;
// The one odd height that scaling a RAW frame gives; it is developed a row shorter.
constexpr int kOddRawHeight = 791;

// 0 stands for packed rows.
bool HoldsRow(int rowBytes, EPixelFormat format, int width) {
  return rowBytes == 0 || rowBytes >= MinimumRowBytes(format, width);
}

}  // namespace

bool KroOptraImpl::SetPixelFormat(EPixelFormat format) {
  // A YCbCr format chosen this way counts as full range. What is neither RGB nor YCbCr 4:2:2 is
  // refused by SetYCbCrFormat.
  return IsRgb(format) ? SetRGBFormat(format) : SetYCbCrFormat(format, true);
}

bool KroOptraImpl::SetSwappedRGBFormat(EPixelFormat input, EPixelFormat output) {
  // The one case where input and output formats differ. The views still take the input format;
  // Render passes the output format to the pool separately.
  if (input != EPixelFormat::kRgb24 || output != EPixelFormat::kRgb24Swapped) return false;
  SetFormats(input, output);
  return true;
}

bool KroOptraImpl::SetRGBFormat(EPixelFormat format) {
  if (!IsRgb(format)) return false;
  SetFormats(format, format);
  return true;
}

bool KroOptraImpl::SetYCbCrFormat(EPixelFormat format, bool fullRange) {
  if (!IsYCbCr422(format)) return false;
  // Has to come before SetFormats, which builds the views from this flag.
  m_formats.fullRange = fullRange;
  SetFormats(format, format);
  return true;
}

void KroOptraImpl::SetFormats(EPixelFormat input, EPixelFormat output) {
  // Row bytes given before any format hold for a YCbCr one.
  const bool firstYCbCrFormat = m_formats.input == EPixelFormat::kNone && !IsRgb(input);
  // Row bytes fit one format only, so a change of input format drops them: going from none to RGB
  // clears both counts, while setting the same format again keeps them.
  if (input != m_formats.input && !firstYCbCrFormat) {
    m_formats.inputRowBytes = m_formats.outputRowBytes = 0;
  }
  m_formats.input = input;
  m_formats.output = output;
  CreateViews(input);
}

void KroOptraImpl::CreateViews(EPixelFormat format) {
  m_sourceView = CreateView(format, m_formats.fullRange, true);
  m_destinationView = CreateView(format, m_formats.fullRange, false);
}

bool KroOptraImpl::SetInputSizeFromRaw(int scale, int rowBytes) {
  const ClipOptics& clip = m_core.GetClip();
  // The range is checked before the shifts, since shifting by a negative count is undefined. As an
  // example, a record height of 1582 at scale 1 gives 791 and is passed on as 790.
  if (scale < 0 || scale > kMaxRawScale || clip.fileKind != MediaFileKind::kPzm) return false;
  const int height = clip.record.PIX_input_height >> scale;
  return SetInputSize(clip.record.PIX_input_width >> scale,
                      height == kOddRawHeight ? height - 1 : height, rowBytes);
}

bool KroOptraImpl::SetInputSize(int width, int height, int rowBytes) {
  const PictureSize size = {width, height};
  if (!IsRgb(m_formats.input) || !IsUsableSize(size)) return false;
  // An unchanged size needs no new setup of the core, so only the row bytes are looked at.
  if (size == Settings().input) return SetInputStride(rowBytes);
  if (!HoldsRow(rowBytes, m_formats.input, width)) return false;
  m_core.SetInputSize(size);
  // For a new size 0 is stored and means packed, since the old count belonged to another width.
  m_formats.inputRowBytes = rowBytes;
  return PrepareTransform();
}

bool KroOptraImpl::SetInputStride(int rowBytes) {
  if (!HoldsRow(rowBytes, m_formats.input, Settings().input.width)) return false;
  // Here 0 keeps the count already set, unlike in SetInputSize with a new size.
  if (rowBytes != 0) m_formats.inputRowBytes = rowBytes;
  return true;
}

InputGeometry KroOptraImpl::GetInputSize() const {
  const auto [width, height] = Settings().input;
  return {width, height, RowBytesOrPacked(m_formats.inputRowBytes, m_formats.input, width)};
}

bool KroOptraImpl::SetOutputMode(EOutputMode mode, int width, int height, int rowBytes,
                                 ELayout layout) {
  const EPixelFormat format = HasViews() ? m_destinationView->GetFormat() : EPixelFormat::kNone;
  if (!HoldsRow(rowBytes, format, width)) return false;
  // The core must accept the settings before the row bytes are stored; a refusal leaves the old
  // count.
  if (!m_core.SetOutputSettings(mode, {width, height}, layout)) return false;
  m_formats.outputRowBytes = rowBytes;
  // Needs the new settings and the new count in place, because DestinationAt reads both. A count
  // other than 0 comes back unchanged.
  if (HasViews()) m_formats.outputRowBytes = DestinationAt(nullptr).rowBytes;
  return true;
}

OutputSettings KroOptraImpl::GetOutputMode() const {
  const OptraSettings& settings = Settings();
  return {settings.mode, settings.output.width, settings.output.height, m_formats.outputRowBytes,
          settings.layout};
}

KroOptraImpl::Picture KroOptraImpl::SourceAt(const void* data, int rowBytes) const {
  return {data, Settings().input, rowBytes};
}

KroOptraImpl::Picture KroOptraImpl::DestinationAt(void* data) const {
  const OptraSettings& settings = Settings();
  const PictureSize laidOut =
      DestinationSize(settings.output, PlacementOf(m_formats.input, settings.layout));
  int rowBytes = m_formats.outputRowBytes;
  if (rowBytes == 0 && HasViews()) {
    const int64_t packed = MinimumRowBytes(m_destinationView->GetFormat(), settings.output.width);
    // The centred layout gets rows twice as long: if packed rows of the output width take 3000
    // bytes, this gives 6000.
    rowBytes = static_cast<int>(settings.layout == ELayout::kSingleCentred ? 2 * packed : packed);
  }
  // Pass-through ignores the layout and keeps the plain output size.
  return {data, settings.mode == EOutputMode::kPassThrough ? settings.output : laidOut, rowBytes};
}

}  // namespace vyr
