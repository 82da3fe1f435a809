// The library that holds the texts in the user's language. For use from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vyr {

// Detects the language and loads its library, unless one is loaded. A failure is tried again at the
// next call.
void LoadResourceLibrary();

// Returns once no other thread is loading the library or reading from it.
void WaitForResourceUsers();

// None without a library, or when it lacks the text.
std::optional<std::u16string> LoadResourceText(uint32_t stringId);

// A parameter's name as the 8-bit text that the host takes. None also when the system's code page
// cannot spell it, or when it is too long.
std::optional<std::string> LoadParamNames(uint32_t stringId);

}  // namespace vyr
