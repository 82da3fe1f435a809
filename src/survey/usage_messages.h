// The two usage messages as XML. Each marks the other's numbers as not applicable.
#pragma once

#include <string>
#include <string_view>

#include "survey/clip_survey_record.h"
#include "survey/effect_usage_stats.h"
#include "survey/pc_info.h"

namespace vyr {

std::string WriteClipMessage(std::u16string_view version, const CPCInfo& pcInfo,
                             const ClipSurveyRecord& record);

std::string WriteEffectMessage(std::u16string_view version, const CPCInfo& pcInfo,
                               const EffectUsageStats& stats);

}  // namespace vyr
