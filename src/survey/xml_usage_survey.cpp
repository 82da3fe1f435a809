#include "survey/xml_usage_survey.h"

#include <algorithm>

#include "platform/text.h"
#include "survey/survey_value.h"

namespace vyr {

using enum SurveyItemId;

void CXMLUsageSurvey::SetAppVersion(std::u16string_view version) {
  if (!version.empty()) m_version = platform::ToUtf8(version);
}

void CXMLUsageSurvey::AddItem(SurveyItemId id, std::string_view utf8Value) {
  if (!utf8Value.empty()) m_items.push_back({id, LimitSurveyValue(EscapeSurveyValue(utf8Value))});
}

void CXMLUsageSurvey::AddWideItem(SurveyItemId id, std::u16string_view value) {
  AddItem(id, platform::ToUtf8(value));
}

void CXMLUsageSurvey::AddIntItem(SurveyItemId id, int64_t value) {
  m_items.push_back({id, std::to_string(value)});
}

void CXMLUsageSurvey::AddQuantity(SurveyItemId id, uint64_t quantity) {
  AddIntItem(id, static_cast<int64_t>(std::min<uint64_t>(quantity, INT64_MAX)));
}

void CXMLUsageSurvey::AddPlaceholders(std::initializer_list<SurveyItemId> ids) {
  for (const SurveyItemId id : ids) AddIntItem(id, kNotApplicable);
}

void CXMLUsageSurvey::AddPCInfoItems(const CPCInfo& info) {
  const PCInfoRecord& computer = info.computer;
  AddWideItem(kProductName, computer.productName);
  AddWideItem(kProductVendor, computer.productVendor);
  AddWideItem(kBoardManufacturer, computer.boardManufacturer);
  AddWideItem(kBoardProduct, computer.boardProduct);
  AddWideItem(kCpu, computer.processorName);
  if (computer.processorCount == 0) {
    AddIntItem(kCpuCount, kNotApplicable);
  } else {
    AddQuantity(kCpuCount, computer.processorCount);
  }
  AddQuantity(kRam, computer.memoryBytes);

  const auto addGpu = [&](size_t index, SurveyItemId name, SurveyItemId memory) {
    if (index >= info.gpus.size()) return;
    AddWideItem(name, info.gpus[index].description);
    AddQuantity(memory, info.gpus[index].dedicatedMemoryBytes);
  };
  addGpu(0, kGpu1, kGpu1Memory);
  addGpu(1, kGpu2, kGpu2Memory);
  AddQuantity(kGpuCount, info.gpus.size());

  AddPlaceholders({kOtherCpuCount, kOtherRam, kOtherGpu1Memory, kOtherGpu2Memory, kOtherGpuCount});
}

void CXMLUsageSurvey::AddClipCounterPlaceholders() {
  AddPlaceholders({kVideoTime, kParallaxOn, kParallaxOff, kHorizontalOn, kHorizontalOff, kPanZero,
                   kPanNonZero, kTiltZero, kTiltNonZero, kRollZero, kRollNonZero, kFisheyeModeOn,
                   kFisheyeModeOff, kLensMaskOn, kLensMaskOff, kHorizontalTiltOn,
                   kHorizontalTiltOff, kHorizontalRollOn, kHorizontalRollOff});
}

void CXMLUsageSurvey::AddEffectCounterPlaceholders() {
  AddPlaceholders({kParallaxChanges, kHorizontalChanges, kPanChanges, kTiltChanges, kRollChanges,
                   kFisheyeModeChanges, kLensMaskChanges, kCheckForUpdatesPresses, kWebPagePresses,
                   kHorizontalTiltChanges, kHorizontalRollChanges});
}

std::string CXMLUsageSurvey::WriteSurveyXml() const {
  std::vector<Item> items = m_items;
  std::sort(items.begin(), items.end());
  std::string elements;
  for (const Item& item : items) {
    const std::string name(GetSurveyItemName(item.id));
    if (name.empty()) continue;
    elements += "\t\t<" + name + " Type=\"Dax\">" + item.value + "</" + name + ">\n";
  }
  return Document(">\n" + elements + "\t</AppInfo>\n");
}

std::string CXMLUsageSurvey::WriteAgreementXml() const { return Document("/>\n"); }

// `appInfoEnd` is all of the AppInfo element that follows its attributes.
std::string CXMLUsageSurvey::Document(std::string_view appInfoEnd) const {
  if (m_version.empty()) return {};
  std::string document =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<Sondrix Format=\"0001\">\n"
      "\t<AppInfo Name=\"Vyr VR Plugin\" Version=\"";
  return document.append(m_version).append("\"").append(appInfoEnd).append("</Sondrix>\n");
}

}  // namespace vyr
