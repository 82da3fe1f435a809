#include "tools/vyr_host/console.h"

namespace vyr::host_tool {

const char kNullDevice[] = "NUL";

// Message boxes are windows here, so there is nothing to hold.
void HoldMessages() {}
std::string ReleaseMessages() { return {}; }

}  // namespace vyr::host_tool
