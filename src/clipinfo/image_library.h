#pragma once

// The module's side of the image library: loading it, and getting objects from it.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "abi/image_library.h"
#include "foundation/com_ptr.h"

namespace vyr {

// Loads the library from `libraryFolder` and makes the process-wide factory, unless that is done
// already. A failure is traced and may be tried again. Safe on any thread.
bool LoadImageLibrary(const std::u16string& libraryFolder);

// A reference to the factory; null while the library is not loaded.
ComPtr<jqv::IFactory> AcquireImageFactory();

// Calls an operation whose last parameter receives an object; null when it fails.
//   auto decoder = JqvCreate<jqv::IDecoder>(*factory, &jqv::IFactory::CreateDecoder);
template <class Interface, class Owner, class Operation, class... Arguments>
ComPtr<Interface> JqvCreate(Owner& owner, Operation operation, Arguments... arguments) {
  Interface* object = nullptr;
  if ((owner.*operation)(arguments..., &object) != jqv::kOk) return nullptr;
  return ComPtr<Interface>(object);
}

// The bytes of a document's raw block; nothing when it is missing or empty.
std::optional<std::vector<uint8_t>> ReadRawBlock(jqv::IFactory& factory, jqv::IDocument& document,
                                                 uint32_t id);

// Such bytes as jqv::PictureSizeBlock or jqv::ColorSpaceBlock; nothing when they are too few.
template <class Block>
std::optional<Block> RawBlockAs(const std::optional<std::vector<uint8_t>>& bytes) {
  if (!bytes || bytes->size() < sizeof(Block)) return std::nullopt;
  Block block;
  std::memcpy(&block, bytes->data(), sizeof block);
  return block;
}

}  // namespace vyr
