#include "tests/support/trace.h"

#include <windows.h>

#include <mutex>
#include <utility>

namespace vyr::test {
namespace {

std::mutex traceMutex;
std::string trace;

// A trace line travels as an exception whose second parameter points at the text.
LONG CALLBACK NoteTraceLine(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  if (record.ExceptionCode != DBG_PRINTEXCEPTION_C) return EXCEPTION_CONTINUE_SEARCH;
  const std::lock_guard lock(traceMutex);
  trace += reinterpret_cast<const char*>(record.ExceptionInformation[1]);
  return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

std::string TraceOf(const std::function<void()>& action) {
  void* handler = AddVectoredExceptionHandler(/*First=*/1, NoteTraceLine);
  action();
  RemoveVectoredExceptionHandler(handler);
  const std::lock_guard lock(traceMutex);
  return std::exchange(trace, {});
}

}  // namespace vyr::test
