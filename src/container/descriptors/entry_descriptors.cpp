/*
 * Works out the answers that are not plain copies of sample entry fields, above all the sizes and
 * rates of sound.
 */
#include "container/descriptors/entry_descriptors.h"

namespace vyr {

bool PzcMp4VideoDescriptor::Init(const PzcMediaBox& media, uint32_t index) {
  // A missing entry does not fail Init; the fields then stay 0.
  TakeEntry(media, index);
  return media.HandlerType() == kVideoHandler;
}

PzcVAR PzcMp4VideoDescriptor::GetCompressorName() const {
  return GetProperty(PZC_PROP_VIDEO_COMPRESSOR_NAME).value_or(PzcVAR());
}

uint32_t PzcMp4SoundDescriptor::GetBytesPerPacket() const {
  // Version 1 entries state their own sizes. Otherwise bits round up to bytes: 20 bits take 3, so
  // two channels at 48000 Hz make 6 bytes per frame and 288000 per second.
  return m_entry.version == 1 ? m_entry.bytesPerPacket : (m_entry.sampleSize + 7u) / 8;
}

uint32_t PzcMp4SoundDescriptor::GetBytesPerFrame() const {
  return m_entry.version == 1 ? m_entry.bytesPerFrame : GetBytesPerPacket() * GetChannelCount();
}

uint32_t PzcMp4SoundDescriptor::GetBytesPerSecond() const {
  return GetSampleRate().numerator * GetBytesPerPacket() * GetChannelCount();
}

bool PzcMp4TimecodeDescriptor::Init(const PzcMediaBox& media, uint32_t index) {
  return TakeEntry(media, index) && m_entry.format == BoxCode("tmcd");
}

}  // namespace vyr
