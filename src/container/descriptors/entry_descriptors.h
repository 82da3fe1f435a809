#pragma once

#include <cstdint>
#include <optional>

#include "container/boxes/media_box.h"
#include "container/descriptor.h"

namespace vyr {

// A descriptor that answers from the fixed part of a sample entry. Until Init has found an entry it
// answers zeros and no property.
template <typename Interface, typename Layout>
class EntryDescriptor : public Interface {
 protected:
  // Takes entry `index`, counted from 0; false when the track has none in this layout.
  bool TakeEntry(const PzcMediaBox& media, uint32_t index) {
    const auto entry = media.GetSampleDescriptionAs<Layout>(index + 1);
    m_hasEntry = entry.has_value();
    m_entry = entry.value_or(Layout{});
    return m_hasEntry;
  }

  std::optional<PzcVAR> Answer(const PzcDescriptor::Query& query) const override {
    return m_hasEntry ? GetEntryProperty(m_entry, query.id) : std::nullopt;
  }

  Layout m_entry;

 private:
  bool m_hasEntry = false;
};

class PzcMp4VideoDescriptor : public EntryDescriptor<PzcImageDescriptor, tagPZC_STSD_V> {
 public:
  // True for any video track, even one without that entry.
  bool Init(const PzcMediaBox& media, uint32_t index);

  uint32_t GetWidth() const override { return m_entry.width; }
  uint32_t GetHeight() const override { return m_entry.height; }
  FourCC GetFormat() const override { return m_entry.format; }
  PzcVAR GetCompressorName() const override;
  uint32_t GetHorizontalResolution() const override { return m_entry.horizontalResolution; }
  uint32_t GetVerticalResolution() const override { return m_entry.verticalResolution; }
  uint32_t GetDepth() const override { return m_entry.depth; }
};

class PzcMp4SoundDescriptor final : public EntryDescriptor<PzcSoundDescriptor, tagPZC_STSD_S> {
 public:
  bool Init(const PzcMediaBox& media, uint32_t index) { return TakeEntry(media, index); }

  uint32_t GetBytesPerPacket() const override;
  uint32_t GetBytesPerFrame() const override;
  uint32_t GetSampleSize() const override { return m_entry.sampleSize; }
  uint32_t GetChannelCount() const override { return m_entry.channelCount; }
  uint32_t GetBytesPerSecond() const override;
  PzcFraction GetSampleRate() const override { return {m_entry.sampleRate >> 16, 1}; }
  FourCC GetFormat() const override { return m_entry.format; }
};

class PzcMp4TimecodeDescriptor final
    : public EntryDescriptor<PzcTimecodeDescriptor, tagPZC_TCSD_T> {
 public:
  bool Init(const PzcMediaBox& media, uint32_t index);

  bool IsDropFrame() const override { return (m_entry.flags & 1) != 0; }
  uint32_t GetFramesPerSecond() const override { return m_entry.framesPerSecond; }
};

// Timed metadata in one format. It has no operations of its own, so only type 0 finds it.
template <FourCC Format, FourCC ReportedHandlerType>
class TimedMetadataDescriptor final : public EntryDescriptor<PzcDescriptor, tagPZC_TMSD_T> {
 public:
  bool Init(const PzcMediaBox& media, uint32_t index) {
    return media.HandlerType() == kMetadataHandler && TakeEntry(media, index) &&
           m_entry.format == Format;
  }

  FourCC GetHandlerType() const override { return ReportedHandlerType; }
};

using PzcMp4TimedMetadataDescriptor = TimedMetadataDescriptor<BoxCode("qxdm"), 0>;
using PzvOrvelTimedMetaDescriptor = TimedMetadataDescriptor<BoxCode("QTMD"), kMetadataHandler>;

}  // namespace vyr
