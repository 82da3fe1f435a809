#include "decoding/audio/media_foundation_transform.h"

#include "foundation/debug_print.h"

namespace vyr {

using platform::OutputStreamInfo;
using platform::TransformMessage;

KroMediaFoundationTransform::KroMediaFoundationTransform(
    std::unique_ptr<platform::AacTransform> transform)
    : m_transform(std::move(transform)) {
  const MediaResult result = m_transform->QueryCodecApi();
  if (result < 0) DebugPrint("QI(CodecAPI) failed : 0x%08X \n", result);
}

MediaResult KroMediaFoundationTransform::Reinit() {
  MediaResult result = m_transform->InitStreams();
  if (result >= 0) result = SetInputType();
  if (result >= 0) result = SetOutputType();
  return result < 0 ? result : BeginStreaming();
}

MediaResult KroMediaFoundationTransform::BeginStreaming() {
  m_draining = false;
  const MediaResult result = m_transform->GetStreamInfo(m_outputStream);
  if (result < 0) return result;
  if (m_outputStream.ClientAllocates()) {
    DebugPrint("The client must allocate the output samples for the stream. \n");
  } else if (m_outputStream.flags & OutputStreamInfo::kProvidesSamples) {
    DebugPrint("The MFT allocates the output samples for the stream. \n");
  } else {
    DebugPrint("The MFT support both allocation model. \n");
  }
  return m_transform->ProcessMessage(TransformMessage::kBeginStreaming);
}

MediaResult KroMediaFoundationTransform::ProcessInput(const platform::AccessUnit& unit) {
  const MediaResult result = m_transform->ProcessInput(unit);
  if (result < 0) DebugPrint("Error : ProcessInput : hr=0x%08X\n", result);
  return result;
}

MediaResult KroMediaFoundationTransform::Drain() {
  if (m_draining) return platform::kMediaOk;
  m_draining = true;
  m_transform->ProcessMessage(TransformMessage::kEndOfStream);
  return m_transform->ProcessMessage(TransformMessage::kDrain);
}

MediaResult KroMediaFoundationTransform::ProcessOutputLoop(const OutputHandler& handler) {
  for (;;) {
    const MediaResult status = m_transform->GetOutputStatus();
    if (status < 0 && status != platform::kMediaNotImplemented) return status;
    const MediaResult result = m_transform->ProcessOutput(m_outputStream, m_output);
    if (result == platform::kMediaNeedMoreInput) return platform::kMediaOk;
    if (result < 0) {
      DebugPrint("ProcessOutput : 0x%08X \n", result);
      return result;
    }
    handler(m_output);
  }
}

MediaResult KroMediaFoundationTransform::Flush() {
  m_draining = false;
  return m_transform->ProcessMessage(TransformMessage::kFlush);
}

}  // namespace vyr
