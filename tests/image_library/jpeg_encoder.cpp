/*
 * Draws a picture from plain arithmetic on its coordinates and compresses it in memory with
 * libjpeg. EncodeJpeg owns the libjpeg state and the output buffer, Configure turns the options
 * into that state, and SmoothPicture supplies the rows. Errors go to libjpeg's standard handler,
 * which ends the process, so no code here checks for them.
 */
#include "tests/image_library/jpeg_encoder.h"

#include <cstdio>
#include <cstdlib>

// After <cstdio>, which it needs.
#include <jpeglib.h>

namespace vyr::test {
namespace {

// One scan per component with all 64 coefficients, so the components are not interleaved. libjpeg
// keeps only the pointer, hence the static storage.
constexpr jpeg_scan_info kComponentScans[] = {
    {1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};

void Configure(jpeg_compress_struct& info, const JpegOptions& options) {
  info.image_width = options.width;
  info.image_height = options.height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Reads in_color_space and resets the sampling factors, so it stands after the one and before
  // the others.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 98, TRUE);
  info.comp_info[0].h_samp_factor = options.chromaStepX;
  info.comp_info[0].v_samp_factor = options.chromaStepY;
  info.arith_code = options.arithmetic;
  info.restart_in_rows = options.restartRows;
  // Rewrites the component table: grey leaves one component sampled 1 by 1, whatever the chroma
  // steps. The progressive script depends on the component count, so it follows.
  if (options.grey) jpeg_set_colorspace(&info, JCS_GRAYSCALE);
  if (options.scans == JpegOptions::Scans::kProgressive) jpeg_simple_progression(&info);
  if (options.scans == JpegOptions::Scans::kOnePerComponent) {
    info.scan_info = kComponentScans;
    info.num_scans = 3;
  }
}

}  // namespace

std::vector<uint8_t> SmoothPicture(const JpegOptions& options) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < options.height; ++y) {
    for (int x = 0; x < options.width; ++x) {
      const int red = 30 + x + y;
      // At the default 75 by 53 the values stay between 30 and 200, so none wraps in a byte.
      for (const int value : {red, 200 - 2 * y, 120 + x - y})
        pixels.push_back(options.grey ? red : value);
    }
  }
  return pixels;
}

std::vector<uint8_t> EncodeJpeg(const JpegOptions& options) {
  jpeg_error_mgr errors;
  jpeg_compress_struct info;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  Configure(info, options);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &bytes, &size);

  std::vector<uint8_t> pixels = SmoothPicture(options);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < options.height; ++y) {
    JSAMPROW row = &pixels[y * options.width * 3];
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);

  std::vector<uint8_t> jpeg(bytes, bytes + size);
  // jpeg_mem_dest allocated this with malloc, and destroying the compressor does not free it.
  std::free(bytes);
  return jpeg;
}

}  // namespace vyr::test
