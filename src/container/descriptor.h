#pragma once

#include <cstdint>
#include <optional>

#include "container/codes.h"
#include "container/property_id.h"
#include "container/variant.h"

namespace vyr {

// A track's sample description: what its samples are. It never changes and may outlive the
// recording that made it.
class PzcDescriptor {
 public:
  virtual ~PzcDescriptor() = default;

  virtual FourCC GetHandlerType() const { return 0; }

  // The descriptor that offers the operations of `handlerType`, owned by this one, or null.
  // Type 0 finds every descriptor.
  virtual const PzcDescriptor* QueryType(FourCC handlerType) const {
    return handlerType == 0 ? this : nullptr;
  }

  // QueryType with the cast that goes with it: `descriptor->As<PzcImageDescriptor>()`.
  template <typename Kind>
  const Kind* As() const {
    return static_cast<const Kind*>(QueryType(Kind::kHandlerType));
  }

  // The value of a PzcPropertyId, or nothing when the description does not have it. `tag` picks the
  // sample entry or box for PZC_PROP_RAW; `index` picks an item of a RAW entry's lists.
  std::optional<PzcVAR> GetProperty(uint32_t id, uint32_t tag = 0, uint32_t index = 0) const {
    return Answer({id, tag, index});
  }

 protected:
  struct Query {
    uint32_t id;
    uint32_t tag;
    uint32_t index;
  };

  virtual std::optional<PzcVAR> Answer(const Query& query) const = 0;
};

// A descriptor that QueryType finds by its handler type.
template <FourCC HandlerType>
class PzcTypedDescriptor : public PzcDescriptor {
 public:
  static constexpr FourCC kHandlerType = HandlerType;

  FourCC GetHandlerType() const override { return kHandlerType; }
  const PzcDescriptor* QueryType(FourCC handlerType) const override {
    return handlerType == kHandlerType ? this : PzcDescriptor::QueryType(handlerType);
  }
};

class PzcImageDescriptor : public PzcTypedDescriptor<kVideoHandler> {
 public:
  virtual uint32_t GetWidth() const = 0;
  virtual uint32_t GetHeight() const = 0;
  virtual FourCC GetFormat() const = 0;
  // 32 units as stored: a length, the text, then zeros.
  virtual PzcVAR GetCompressorName() const = 0;
  // Pixels per inch, 16.16 fixed point.
  virtual uint32_t GetHorizontalResolution() const = 0;
  virtual uint32_t GetVerticalResolution() const = 0;
  virtual uint32_t GetDepth() const = 0;
};

struct PzcFraction {
  uint32_t numerator = 0;
  uint32_t denominator = 0;
};

class PzcSoundDescriptor : public PzcTypedDescriptor<kSoundHandler> {
 public:
  // Bytes of one sample of one channel, and of all channels.
  virtual uint32_t GetBytesPerPacket() const = 0;
  virtual uint32_t GetBytesPerFrame() const = 0;
  // Bits per sample.
  virtual uint32_t GetSampleSize() const = 0;
  virtual uint32_t GetChannelCount() const = 0;
  virtual uint32_t GetBytesPerSecond() const = 0;
  // Whole hertz over 1.
  virtual PzcFraction GetSampleRate() const = 0;
  virtual FourCC GetFormat() const = 0;
};

class PzcTimecodeDescriptor : public PzcTypedDescriptor<kTimecodeHandler> {
 public:
  virtual bool IsDropFrame() const = 0;
  virtual uint32_t GetFramesPerSecond() const = 0;
};

}  // namespace vyr
