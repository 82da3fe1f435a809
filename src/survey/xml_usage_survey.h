#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "survey/pc_info.h"
#include "survey/survey_item.h"

namespace vyr {

// One survey message: the module's version and a set of items, written as UTF-8 XML.
class CXMLUsageSurvey {
 public:
  // An empty text changes nothing.
  void SetAppVersion(std::u16string_view version);

  // A text is escaped and limited (survey_value.h); an empty one adds no item.
  void AddItem(SurveyItemId id, std::string_view utf8Value);
  void AddWideItem(SurveyItemId id, std::u16string_view value);
  void AddIntItem(SurveyItemId id, int64_t value);

  // The computer's names, processors, memory and first two graphics adapters.
  void AddPCInfoItems(const CPCInfo& info);

  // "Does not apply" for the numbers that only the clip message, or only the effect's, carries.
  void AddClipCounterPlaceholders();
  void AddEffectCounterPlaceholders();

  // The message with its items, ordered by identifier and then by value, and the message that has
  // only the version. Both are empty while there is no version.
  std::string WriteSurveyXml() const;
  std::string WriteAgreementXml() const;

 private:
  struct Item {
    SurveyItemId id;
    std::string value;

    auto operator<=>(const Item&) const = default;
  };

  void AddQuantity(SurveyItemId id, uint64_t quantity);
  void AddPlaceholders(std::initializer_list<SurveyItemId> ids);
  std::string Document(std::string_view appInfoEnd) const;

  std::vector<Item> m_items;
  std::string m_version;
};

}  // namespace vyr
