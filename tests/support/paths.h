// Where the build left what the tests use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vyr::test {

// This build's dist/, and the "VyrVRPluginLib" in it.
std::u16string PackageFolder();
std::u16string LibraryFolder();

// A file that this build put into ${VYR_DOUBLES}.
std::u16string DoublePath(std::string_view name);

// A file made by vyr_fixture.
std::u16string FixturePath(std::string_view name);

// Its bytes; throws when it is missing.
std::vector<uint8_t> ReadFixture(std::string_view name);

}  // namespace vyr::test
