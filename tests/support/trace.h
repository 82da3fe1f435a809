#pragma once

#include <functional>
#include <string>

namespace vyr::test {

// What reaches the debugger, from any thread, while `action` runs. On POSIX the trace goes to
// standard error, so whatever else is written there comes with it.
std::string TraceOf(const std::function<void()>& action);

}  // namespace vyr::test
