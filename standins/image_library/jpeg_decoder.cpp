#include "standins/image_library/jpeg_decoder.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <utility>

// After <cstdio>, which it needs.
#include <jpeglib.h>

// After jpeglib.h, whose version decides how the messages are numbered.
#include <jerror.h>

namespace vyr::image_library {
namespace {

// A block of 64 pixels takes at least one bit, so a header that claims more than this is false.
constexpr uint64_t kMaxPixelsPerByte = 64 * 8;
// Encoders write about ten; each scan costs a pass over the whole picture, however short it is.
constexpr int kMaxScans = 100;
constexpr size_t kRowsPerCall = 16;

// The library reports a failure by jumping back into Decode, past every frame below it. So nothing
// that Decode calls may own anything on its stack: the object owns it all.
class Decompressor {
 public:
  Decompressor() {
    m_info.err = jpeg_std_error(&m_errors);
    m_info.client_data = this;
    m_errors.error_exit = Fail;
    m_errors.emit_message = OnMessage;
    m_progress.progress_monitor = OnProgress;
  }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;
  ~Decompressor() { jpeg_destroy_decompress(&m_info); }

  jqv::Result Decode(std::span<const uint8_t> jpeg) {
    if (setjmp(m_failure) != 0) {
      return m_errors.msg_code == JERR_OUT_OF_MEMORY ? jqv::kOutOfMemory : jqv::kDamagedPicture;
    }
    if (!ReadHeader(jpeg)) return jqv::kDamagedPicture;
    jpeg_start_decompress(&m_info);
    if (!HasAllScans()) return jqv::kDamagedPicture;
    if (!AllocatePicture()) return jqv::kOutOfMemory;
    ReadRows();
    jpeg_finish_decompress(&m_info);
    return jqv::kOk;
  }

  RgbPicture TakePicture() { return std::move(m_picture); }

 private:
  static Decompressor& Of(j_common_ptr info) {
    return *static_cast<Decompressor*>(info->client_data);
  }

  [[noreturn]] static void Fail(j_common_ptr info) { std::longjmp(Of(info).m_failure, 1); }

  // The library only warns of missing or corrupt data, and goes on with grey. A negative level is
  // a warning; that of an unknown JFIF version is the one that says nothing about the picture.
  static void OnMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code != JWRN_JFIF_MAJOR) Fail(info);
  }

  static void OnProgress(j_common_ptr info) {
    if (Of(info).m_info.input_scan_number > kMaxScans) Fail(info);
  }

  // Arithmetic coding, which Exif rules out, is refused because it cannot tell where data is cut.
  bool ReadHeader(std::span<const uint8_t> jpeg) {
    if (!std::in_range<unsigned long>(jpeg.size())) return false;
    jpeg_create_decompress(&m_info);
    m_info.progress = &m_progress;
    jpeg_mem_src(&m_info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&m_info, TRUE);
    m_info.out_color_space = JCS_RGB;
    const uint64_t pixels = uint64_t{m_info.image_width} * m_info.image_height;
    return !m_info.arith_code && pixels <= jpeg.size() * kMaxPixelsPerByte;
  }

  // A picture of several scans can end between two of them without any warning.
  bool HasAllScans() const {
    for (int i = 0; i < m_info.num_components; ++i) {
      if (!m_info.comp_info[i].quant_table) return false;
      // The bits that each coefficient still lacks.
      if (m_info.progressive_mode && std::ranges::count(m_info.coef_bits[i], 0) != DCTSIZE2) {
        return false;
      }
    }
    return true;
  }

  bool AllocatePicture() {
    m_picture.width = m_info.output_width;
    m_picture.height = m_info.output_height;
    m_picture.pixels = platform::AllocateLargeBlock(m_picture.Size());
    return m_picture.pixels != nullptr;
  }

  void ReadRows() {
    std::array<JSAMPROW, kRowsPerCall> rows;
    while (m_info.output_scanline < m_picture.height) {
      const size_t first = m_info.output_scanline;
      const size_t count = std::min(rows.size(), m_picture.height - first);
      for (size_t i = 0; i < count; ++i) {
        rows[i] = m_picture.pixels.get() + (first + i) * m_picture.RowBytes();
      }
      jpeg_read_scanlines(&m_info, rows.data(), static_cast<JDIMENSION>(count));
    }
  }

  jpeg_decompress_struct m_info{};
  jpeg_error_mgr m_errors{};
  jpeg_progress_mgr m_progress{};
  std::jmp_buf m_failure{};
  RgbPicture m_picture;
};

}  // namespace

jqv::Result DecodeJpeg(std::span<const uint8_t> jpeg, RgbPicture& picture) {
  Decompressor decompressor;
  const jqv::Result result = decompressor.Decode(jpeg);
  if (result == jqv::kOk) picture = decompressor.TakePicture();
  return result;
}

}  // namespace vyr::image_library
