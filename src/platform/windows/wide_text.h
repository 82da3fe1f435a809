#pragma once

#include <string>
#include <string_view>

// The system's wchar_t and our char16_t are both UTF-16.
namespace vyr::platform {

inline std::wstring ToWide(std::u16string_view text) { return {text.begin(), text.end()}; }
inline std::u16string FromWide(std::wstring_view text) { return {text.begin(), text.end()}; }

}  // namespace vyr::platform
