#pragma once

#include <map>
#include <optional>
#include <string>

namespace vyr::test {

// The texts of the elements two levels below a document's root, by element name.
using XmlItems = std::map<std::string, std::string>;

// Reads a file with a real XML parser (Expat; on Windows MSXML); none unless it is well-formed.
std::optional<XmlItems> ReadXmlItems(const std::u16string& path);

}  // namespace vyr::test
