#pragma once

namespace vyr {

// Thrown for a null pointer of the host; the entry point answers it with its general failure.
struct MissingRecord {};

// Something of the host's that a call cannot do without.
template <class Record>
Record& Required(Record* record) {
  if (!record) throw MissingRecord();
  return *record;
}

// The same for a parameter whose type depends on the call.
template <class Record>
Record& RequiredAs(void* parameter) {
  return Required(static_cast<Record*>(parameter));
}

}  // namespace vyr
