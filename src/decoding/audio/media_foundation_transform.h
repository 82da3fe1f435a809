#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/aac_transform.h"

namespace vyr {

using platform::MediaResult;

// Receives one output of a transform; the bytes last until it returns.
using OutputHandler = std::function<void(std::span<const uint8_t> pcm)>;

// Drives one of the system's transforms: set-up, input, drain and output. Negative results are
// failures.
class KroMediaFoundationTransform {
 public:
  virtual ~KroMediaFoundationTransform() = default;

  // Discards everything queued, and allows another drain.
  MediaResult Flush();

 protected:
  explicit KroMediaFoundationTransform(std::unique_ptr<platform::AacTransform> transform);

  // Sets up streams and types and starts streaming, up to the first failure.
  MediaResult Reinit();
  virtual MediaResult SetInputType() = 0;
  virtual MediaResult SetOutputType() = 0;

  MediaResult ProcessInput(const platform::AccessUnit& unit);
  // Does nothing when the transform is draining already.
  MediaResult Drain();
  // Hands over every output that the transform has.
  MediaResult ProcessOutputLoop(const OutputHandler& handler);

  const std::unique_ptr<platform::AacTransform> m_transform;

 private:
  MediaResult BeginStreaming();

  platform::OutputStreamInfo m_outputStream;
  std::vector<uint8_t> m_output;
  bool m_draining = false;
};

}  // namespace vyr
