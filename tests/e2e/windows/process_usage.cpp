#include "tests/e2e/process_usage.h"

#include <windows.h>
// Needs the types of the header above.
#include <malloc.h>
#include <tlhelp32.h>

namespace vyr::test {
namespace {

size_t CountThreads() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 thread = {};
  thread.dwSize = sizeof thread;
  size_t count = 0;
  for (BOOL found = Thread32First(snapshot, &thread); found;
       found = Thread32Next(snapshot, &thread)) {
    count += thread.th32OwnerProcessID == GetCurrentProcessId();
  }
  CloseHandle(snapshot);
  return count;
}

// Wine does not count them, but handles are small multiples of four and can be tried.
size_t CountHandles() {
  size_t count = 0;
  for (uintptr_t value = 4; value < 0x4000; value += 4) {
    DWORD flags = 0;
    count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != 0;
  }
  return count;
}

size_t CountHeapBytes() {
  const auto heap = reinterpret_cast<HANDLE>(_get_heap_handle());
  size_t bytes = 0;
  HeapLock(heap);
  for (PROCESS_HEAP_ENTRY entry = {}; HeapWalk(heap, &entry);) {
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
  }
  HeapUnlock(heap);
  return bytes;
}

}  // namespace

// Wine's MFTEnumEx loses one at each call, also in a program that calls nothing else. And each of
// the process-wide mutexes makes its event when two threads first meet at it.
size_t HandlesTakenBySystem(size_t aacDecoders) {
  constexpr size_t kLateEvents = 8;
  return aacDecoders + kLateEvents;
}

ProcessUsage MeasureProcessUsage() { return {CountThreads(), CountHandles(), CountHeapBytes()}; }

}  // namespace vyr::test
