// The language of the plug-in's texts. Everything here may be called from any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/startup/module_facts.h"

namespace vyr {

// Finds the language code and makes it the active language. The editor's own language is followed
// and left in the "lang" setting, which every other host follows in turn. The code holds only
// letters, digits, '_' and '-', so it is safe in a path and on a command line.
std::u16string DetectUILanguage(std::u16string_view hostPath = GetModuleFacts().hostPath);

// Makes the language the active one, and starts the usage survey in it.
void SetUILanguage(std::u16string_view code);

// In the maker's spelling, which has "tk" for "tr". Empty before the first detection.
std::u16string GetActiveUILanguage();

// Where the editor's name stands in a file name.
std::optional<size_t> FindPremiereProInPath(std::u16string_view fileName);

}  // namespace vyr
