/*
 * Supplies what CMCDecoder leaves to each codec: loading the library, creating the decoder object
 * and listing the set-up controls. Two process-wide DecoderLibrary objects hold the factory
 * functions behind a mutex. Load has to succeed before CMCDecoder::Open can get an object, since
 * CreateObject returns null without a factory.
 */
#include "decoding/video/mc_codecs.h"

#include "platform/file.h"
#include "platform/library.h"
#include "platform/path.h"

namespace vyr {
namespace {

// One codec's library, shared by every clip of the process.
template <typename Factory>
class DecoderLibrary {
 public:
  // Being constexpr, it lets the two globals be initialized before any dynamic initialization
  // runs.
  constexpr DecoderLibrary(const char16_t* demoName, const char16_t* name, const char* factoryName)
      : m_demoName(demoName), m_name(name), m_factoryName(factoryName) {}

  bool Load(const std::u16string& folder) {
    const std::lock_guard lock(m_mutex);
    // Once a factory is known, the folder of later calls is ignored.
    if (m_factory) return true;
    const std::u16string demo = platform::JoinPath(folder, m_demoName);
    const auto library = platform::Library::Load(
        platform::PathExists(demo) ? demo : platform::JoinPath(folder, m_name));
    // The result reports the library, not the factory: if the factory is not found, Load still
    // returns true and the failure shows up in CMCDecoder::Open.
    if (library) m_factory = library->template Find<Factory*>(m_factoryName);
    return library.has_value();
  }

  template <typename... Arguments>
  MCDecoderObject* CreateObject(Arguments... arguments) {
    // The lock is held during the factory call too, so objects of one codec are created one at a
    // time.
    const std::lock_guard lock(m_mutex);
    return m_factory ? m_factory(arguments...) : nullptr;
  }

 private:
  const char16_t* const m_demoName;
  const char16_t* const m_name;
  const char* const m_factoryName;
  std::mutex m_mutex;
  Factory* m_factory = nullptr;
};

DecoderLibrary<CreateDecoderAVCFunction> avcLibrary(u"demo_dec_avc.dll", u"mc_dec_avc.dll",
                                                    "createDecoderAVC");
DecoderLibrary<CreateDecoderHEVCFunction> hevcLibrary(u"demo_dec_hevc.dll", u"mc_dec_hevc.dll",
                                                      "createDecoderHEVC");

constexpr uint32_t kAvcFlags = 0x10 | 0x200 | 0x400000;
constexpr uint32_t kHevcFlags = 0x10;

}  // namespace

bool LoadAVCDecoderLibrary(const std::u16string& libraryFolder) {
  return avcLibrary.Load(libraryFolder);
}

bool LoadHEVCDecoderLibrary(const std::u16string& libraryFolder) {
  return hevcLibrary.Load(libraryFolder);
}

bool CMCH264Decoder::Load(const std::u16string& libraryFolder) {
  return LoadAVCDecoderLibrary(libraryFolder);
}

MCDecoderObject* CMCH264Decoder::CreateObject() const {
  // The settings live on the stack, so the pointer is good only during the factory call. The HEVC
  // factory takes its settings last, not first.
  const MCAvcSettings settings;
  return avcLibrary.CreateObject(&settings, 0, 0);
}

std::vector<CMCDecoder::SetUpStep> CMCH264Decoder::SetUpSteps(uint32_t threads,
                                                              uint32_t mode) const {
  using enum MCControl;
  // Each entry is a value, then its control. CMCDecoder::Open sends them in this order and gives
  // up at the first one refused.
  return {{0, kReset},     {kAvcFlags, kSetFlags}, {1, kOption1B7}, {threads, kSetThreadCount},
          {1, kOption085}, {0, kOption08D},        {0, kOption08A}, {0, kOption089},
          {0, kOption302}, {0, kOption1B3},        {mode, kSetMode}};
}

bool CMCH265Decoder::Load(const std::u16string& libraryFolder) {
  return LoadHEVCDecoderLibrary(libraryFolder);
}

size_t CMCH265Decoder::GetFrameSize(int width, int height, FourCC fourCC) const {
  // The layout table knows X016, so it has to be ruled out here. The 0 makes CopyPicture and
  // CSyncDecoder_MC refuse the format.
  return fourCC == PixelCode("X016") ? 0 : CMCDecoder::GetFrameSize(width, height, fourCC);
}

MCDecoderObject* CMCH265Decoder::CreateObject() const {
  const MCHevcSettings settings;
  return hevcLibrary.CreateObject(0, 0, &settings);
}

std::vector<CMCDecoder::SetUpStep> CMCH265Decoder::SetUpSteps(uint32_t threads,
                                                              uint32_t mode) const {
  using enum MCControl;
  // Sent before the reset, and the one step whose refusal does not make Open fail.
  return {{.value = 2, .id = kHevcSetUp, .mayFail = true},
          {0, kReset},
          {kHevcFlags, kSetFlags},
          {mode, kSetMode},
          {~0u, kOption1B7},
          {1, kOption085},
          {threads, kSetThreadCount},
          {0, kOption08A}};
}

}  // namespace vyr
