#include "platform/aac_transform.h"

#include <mfapi.h>
#include <mferror.h>
#include <mftransform.h>
#include <strmif.h>
#include <wrl/client.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace vyr::platform {
namespace {

using Microsoft::WRL::ComPtr;

static_assert(kMediaNotImplemented == E_NOTIMPL && kMediaFailed == E_FAIL);
static_assert(kMediaTypeNotSet == MF_E_TRANSFORM_TYPE_NOT_SET);
static_assert(kMediaNeedMoreInput == MF_E_TRANSFORM_NEED_MORE_INPUT);
static_assert(OutputStreamInfo::kProvidesSamples == MFT_OUTPUT_STREAM_PROVIDES_SAMPLES);
static_assert(OutputStreamInfo::kCanProvideSamples == MFT_OUTPUT_STREAM_CAN_PROVIDE_SAMPLES);

constexpr UINT32 kBitsPerSample = 16;
constexpr UINT32 kRawAccessUnits = 0;

HRESULT MakeAudioType(const GUID& subtype, std::initializer_list<std::pair<GUID, UINT32>> numbers,
                      ComPtr<IMFMediaType>& type) {
  HRESULT result = MFCreateMediaType(&type);
  if (SUCCEEDED(result)) result = type->SetGUID(MF_MT_MAJOR_TYPE, MFMediaType_Audio);
  if (SUCCEEDED(result)) result = type->SetGUID(MF_MT_SUBTYPE, subtype);
  for (const auto& [key, number] : numbers) {
    if (SUCCEEDED(result)) result = type->SetUINT32(key, number);
  }
  return result;
}

HRESULT MakeSample(IMFMediaBuffer* buffer, ComPtr<IMFSample>& sample) {
  const HRESULT result = MFCreateSample(&sample);
  return FAILED(result) ? result : sample->AddBuffer(buffer);
}

HRESULT WriteBuffer(IMFMediaBuffer& buffer, std::span<const uint8_t> bytes) {
  BYTE* data = nullptr;
  const HRESULT result = buffer.Lock(&data, nullptr, nullptr);
  if (FAILED(result)) return result;
  std::copy(bytes.begin(), bytes.end(), data);
  buffer.Unlock();
  return buffer.SetCurrentLength(static_cast<DWORD>(bytes.size()));
}

HRESULT ReadSample(IMFSample& sample, std::vector<uint8_t>& bytes) {
  ComPtr<IMFMediaBuffer> buffer;
  BYTE* data = nullptr;
  DWORD length = 0;
  HRESULT result = sample.ConvertToContiguousBuffer(&buffer);
  if (SUCCEEDED(result)) result = buffer->Lock(&data, nullptr, &length);
  if (FAILED(result)) return result;
  bytes.assign(data, data + length);
  return buffer->Unlock();
}

class MediaFoundationAacTransform final : public AacTransform {
 public:
  explicit MediaFoundationAacTransform(ComPtr<IMFTransform> transform)
      : m_transform(std::move(transform)) {}

  MediaResult QueryCodecApi() override {
    return m_transform->QueryInterface(IID_ICodecAPI, &m_codecApi);
  }

  MediaResult InitStreams() override {
    DWORD inputCount = 0;
    DWORD outputCount = 0;
    HRESULT result = m_transform->GetStreamCount(&inputCount, &outputCount);
    if (FAILED(result)) return result;
    if (inputCount == 0 || outputCount == 0) return E_FAIL;
    std::vector<DWORD> inputs(inputCount);
    std::vector<DWORD> outputs(outputCount);
    result = m_transform->GetStreamIDs(inputCount, inputs.data(), outputCount, outputs.data());
    if (result == E_NOTIMPL) return S_OK;  // the streams are numbered from 0
    m_inputId = inputs.front();
    m_outputId = outputs.front();
    return result;
  }

  MediaResult SetInputType(uint32_t sampleRate, uint32_t channels,
                           std::span<const uint8_t> userData) override {
    ComPtr<IMFMediaType> type;
    HRESULT result = MakeAudioType(MFAudioFormat_AAC,
                                   {{MF_MT_AUDIO_SAMPLES_PER_SECOND, sampleRate},
                                    {MF_MT_AUDIO_NUM_CHANNELS, channels},
                                    {MF_MT_AAC_PAYLOAD_TYPE, kRawAccessUnits}},
                                   type);
    if (SUCCEEDED(result)) {
      result =
          type->SetBlob(MF_MT_USER_DATA, userData.data(), static_cast<UINT32>(userData.size()));
    }
    return FAILED(result) ? result : m_transform->SetInputType(m_inputId, type.Get(), 0);
  }

  MediaResult SetOutputType(uint32_t sampleRate, uint32_t channels) override {
    ComPtr<IMFMediaType> type;
    const HRESULT result = MakeAudioType(MFAudioFormat_PCM,
                                         {{MF_MT_AUDIO_BITS_PER_SAMPLE, kBitsPerSample},
                                          {MF_MT_AUDIO_SAMPLES_PER_SECOND, sampleRate},
                                          {MF_MT_AUDIO_NUM_CHANNELS, channels}},
                                         type);
    return FAILED(result) ? result : m_transform->SetOutputType(m_outputId, type.Get(), 0);
  }

  MediaResult GetStreamInfo(OutputStreamInfo& output) override {
    MFT_INPUT_STREAM_INFO inputInfo{};
    MFT_OUTPUT_STREAM_INFO outputInfo{};
    HRESULT result = m_transform->GetInputStreamInfo(m_inputId, &inputInfo);
    if (SUCCEEDED(result)) result = m_transform->GetOutputStreamInfo(m_outputId, &outputInfo);
    output = {.flags = outputInfo.dwFlags,
              .size = outputInfo.cbSize,
              .alignment = outputInfo.cbAlignment};
    return result;
  }

  MediaResult ProcessMessage(TransformMessage message) override {
    switch (message) {
      case TransformMessage::kBeginStreaming:
        return m_transform->ProcessMessage(MFT_MESSAGE_NOTIFY_BEGIN_STREAMING, 0);
      case TransformMessage::kEndOfStream:
        return m_transform->ProcessMessage(MFT_MESSAGE_NOTIFY_END_OF_STREAM, m_inputId);
      case TransformMessage::kDrain:
        return m_transform->ProcessMessage(MFT_MESSAGE_COMMAND_DRAIN, 0);
      case TransformMessage::kFlush:
        return Flush();
    }
    return E_INVALIDARG;
  }

  MediaResult ProcessInput(const AccessUnit& unit) override {
    ComPtr<IMFMediaBuffer> buffer;
    ComPtr<IMFSample> sample;
    HRESULT result = CreateAccessUnitBuffer(unit, buffer);
    if (SUCCEEDED(result)) result = MakeSample(buffer.Get(), sample);
    if (SUCCEEDED(result)) result = sample->SetSampleTime(unit.time);
    if (SUCCEEDED(result)) result = sample->SetSampleDuration(unit.duration);
    return FAILED(result) ? result : m_transform->ProcessInput(m_inputId, sample.Get(), 0);
  }

  MediaResult GetOutputStatus() override {
    DWORD flags = 0;
    return m_transform->GetOutputStatus(&flags);
  }

  MediaResult ProcessOutput(const OutputStreamInfo& stream, std::vector<uint8_t>& pcm) override {
    ComPtr<IMFSample> sample;
    if (stream.ClientAllocates()) {
      ComPtr<IMFMediaBuffer> buffer;
      const DWORD alignmentMask = stream.alignment > 0 ? stream.alignment - 1 : 0;
      HRESULT result = MFCreateAlignedMemoryBuffer(stream.size, alignmentMask, &buffer);
      if (SUCCEEDED(result)) result = MakeSample(buffer.Get(), sample);
      if (FAILED(result)) return result;
    }
    MFT_OUTPUT_DATA_BUFFER output{
        .dwStreamID = m_outputId, .pSample = sample.Get(), .dwStatus = 0, .pEvents = nullptr};
    DWORD status = 0;
    const HRESULT result = m_transform->ProcessOutput(0, 1, &output, &status);
    if (output.pEvents) output.pEvents->Release();
    if (!sample) sample.Attach(output.pSample);
    if (FAILED(result)) return result;
    return sample ? ReadSample(*sample.Get(), pcm) : MF_E_TRANSFORM_NEED_MORE_INPUT;
  }

 private:
  // Wine's decoder ignores the message, but starts afresh when its output type is set again.
  HRESULT Flush() {
    const HRESULT result = m_transform->ProcessMessage(MFT_MESSAGE_COMMAND_FLUSH, 0);
    ComPtr<IMFMediaType> type;
    if (SUCCEEDED(m_transform->GetOutputCurrentType(m_outputId, &type))) {
      m_transform->SetOutputType(m_outputId, type.Get(), 0);
    }
    return result;
  }

  HRESULT CreateAccessUnitBuffer(const AccessUnit& unit, ComPtr<IMFMediaBuffer>& buffer) {
    ComPtr<IMFMediaType> type;
    HRESULT result = m_transform->GetInputCurrentType(m_inputId, &type);
    if (SUCCEEDED(result)) {
      result = MFCreateMediaBufferFromMediaType(type.Get(), unit.duration,
                                                static_cast<DWORD>(unit.bytes.size()), 0, &buffer);
    }
    return FAILED(result) ? result : WriteBuffer(*buffer.Get(), unit.bytes);
  }

  ComPtr<IMFTransform> m_transform;
  ComPtr<ICodecAPI> m_codecApi;
  DWORD m_inputId = 0;
  DWORD m_outputId = 0;
};

}  // namespace

std::unique_ptr<AacTransform> CreateAacTransform() {
  constexpr UINT32 kFlags =
      MFT_ENUM_FLAG_SYNCMFT | MFT_ENUM_FLAG_LOCALMFT | MFT_ENUM_FLAG_SORTANDFILTER;
  const MFT_REGISTER_TYPE_INFO input{MFMediaType_Audio, MFAudioFormat_AAC};
  IMFActivate** candidates = nullptr;
  UINT32 count = 0;
  if (FAILED(MFTEnumEx(MFT_CATEGORY_AUDIO_DECODER, kFlags, &input, nullptr, &candidates, &count))) {
    return nullptr;
  }
  ComPtr<IMFTransform> transform;
  for (IMFActivate* candidate : std::span(candidates, count)) {
    if (!transform) candidate->ActivateObject(IID_PPV_ARGS(transform.GetAddressOf()));
    candidate->Release();
  }
  CoTaskMemFree(candidates);
  return transform ? std::make_unique<MediaFoundationAacTransform>(std::move(transform)) : nullptr;
}

}  // namespace vyr::platform
