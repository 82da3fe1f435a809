#pragma once

#include <memory>
#include <utility>

namespace vyr {

// Gives up one reference to an object that is freed through its own Release.
template <typename Object>
void ReleaseComPtr(Object*& object) {
  if (object) std::exchange(object, nullptr)->Release();
}

struct ComReleaser {
  void operator()(auto* object) const { ReleaseComPtr(object); }
};

// Owns one such reference: an image-library object, a KroMemoryObject.
template <typename Object>
using ComPtr = std::unique_ptr<Object, ComReleaser>;

}  // namespace vyr
