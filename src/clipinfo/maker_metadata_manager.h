#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace vyr {

class PzcMetadata;
class QnpTHM;

// The second set of maker values of an MP4 movie. A value that the file lacks gives nothing.
class HulQNPParserMetadataManager {
 public:
  using Text = std::optional<std::u16string>;

  virtual ~HulQNPParserMetadataManager() = default;

  // Call first. False when the movie cannot be opened or has no maker records.
  virtual bool Read() = 0;

  virtual Text GetIdText() const = 0;  // the QXID record in hexadecimal

  // The QXCM record.
  virtual Text GetCodeText() const = 0;
  virtual std::optional<int16_t> GetValue16() const = 0;
  virtual Text GetFirstText() const = 0;
  virtual Text GetSecondText() const = 0;
  virtual Text GetSubCodeText() const = 0;
  virtual std::optional<uint8_t> GetValue8() const = 0;

  // Which of the last two QXFB texts are filled: 0 neither, 1 the second, 2 both, 3 the third.
  virtual std::optional<int32_t> GetQxfbMode() const = 0;

  // Elements of the thumbnail's maker note.
  virtual std::optional<int16_t> GetMn0004_7() const = 0;
  virtual std::optional<int32_t> GetMn4018_1Flag() const = 0;  // the element, 0 or 1, inverted
  virtual std::optional<int32_t> GetMn4018_6() const = 0;
  virtual std::optional<int32_t> GetMn4018_15() const = 0;
  virtual std::optional<int32_t> GetMn4018_7() const = 0;
  virtual std::optional<int16_t> GetMn00A0_18() const = 0;
  virtual std::optional<int16_t> GetMn00A0_19() const = 0;
};

class HulQNPParserMetadataManagerImpl final : public HulQNPParserMetadataManager {
 public:
  explicit HulQNPParserMetadataManagerImpl(std::u16string path) : m_path(std::move(path)) {}

  bool Read() override;

  Text GetIdText() const override { return m_idText; }
  Text GetCodeText() const override { return m_codeText; }
  std::optional<int16_t> GetValue16() const override { return m_value16; }
  Text GetFirstText() const override { return m_firstText; }
  Text GetSecondText() const override { return m_secondText; }
  Text GetSubCodeText() const override { return m_subCodeText; }
  std::optional<uint8_t> GetValue8() const override { return m_value8; }
  std::optional<int32_t> GetQxfbMode() const override { return m_qxfbMode; }
  std::optional<int16_t> GetMn0004_7() const override { return m_mn0004_7; }
  std::optional<int32_t> GetMn4018_1Flag() const override { return m_mn4018_1Flag; }
  std::optional<int32_t> GetMn4018_6() const override { return m_mn4018_6; }
  std::optional<int32_t> GetMn4018_15() const override { return m_mn4018_15; }
  std::optional<int32_t> GetMn4018_7() const override { return m_mn4018_7; }
  std::optional<int16_t> GetMn00A0_18() const override { return m_mn00A0_18; }
  std::optional<int16_t> GetMn00A0_19() const override { return m_mn00A0_19; }

 private:
  void ReadRecords(const PzcMetadata& metadata);
  void ReadThumbnailTags(const QnpTHM& tags);

  std::u16string m_path;
  Text m_idText, m_codeText, m_firstText, m_secondText, m_subCodeText;
  std::optional<uint8_t> m_value8;
  std::optional<int16_t> m_value16, m_mn0004_7, m_mn00A0_18, m_mn00A0_19;
  std::optional<int32_t> m_qxfbMode, m_mn4018_1Flag, m_mn4018_6, m_mn4018_15, m_mn4018_7;
};

}  // namespace vyr
