// Where the decoders of the two codecs differ: library, factory and set-up.
#pragma once

#include "decoding/video/mc_decoder.h"

namespace vyr {

// True when the library has loaded, now or earlier; a "demo_" library in the folder comes first.
// Safe on any thread.
bool LoadAVCDecoderLibrary(const std::u16string& libraryFolder);
bool LoadHEVCDecoderLibrary(const std::u16string& libraryFolder);

class CMCH264Decoder final : public CMCDecoder {
 public:
  CMCH264Decoder() : CMCDecoder(kAvcStreamRecord) {}

  bool Load(const std::u16string& libraryFolder) override;

 private:
  MCDecoderObject* CreateObject() const override;
  std::vector<SetUpStep> SetUpSteps(uint32_t threads, uint32_t mode) const override;
};

class CMCH265Decoder final : public CMCDecoder {
 public:
  CMCH265Decoder() : CMCDecoder(kHevcStreamRecord) {}

  bool Load(const std::u16string& libraryFolder) override;
  size_t GetFrameSize(int width, int height, FourCC fourCC) const override;

 private:
  MCDecoderObject* CreateObject() const override;
  std::vector<SetUpStep> SetUpSteps(uint32_t threads, uint32_t mode) const override;
};

}  // namespace vyr
