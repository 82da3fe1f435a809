// An ELF file of ours carries its compiled resource script (a .res file) in the section ".rsrc".
#include "platform/resources.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cerrno>
#include <cstring>
#include <span>

#include "platform/file.h"
#include "platform/text.h"

namespace vyr::platform {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kStringTableType = 6;
constexpr uint16_t kVersionType = 16;
constexpr uint32_t kStringsPerTable = 16;

// How an entry begins when its type and name are numbers.
struct EntryHeader {
  static constexpr uint16_t kNumberMark = 0xFFFF;

  uint32_t dataSize, headerSize;
  uint16_t typeMark, type, nameMark, name;
};

// A version resource's header: the fixed part follows it.
struct VersionHeader {
  uint16_t length, fixedPartLength, type;
  char16_t key[17];
};

// The file's bytes in that range; none unless it holds them all.
Bytes ReadRange(const File& file, uint64_t offset, uint64_t size) {
  if (size > file.Size().value_or(0)) return {};
  Bytes bytes(size);
  return file.ReadAt(offset, bytes) ? bytes : Bytes();
}

// Likewise of bytes in memory.
Bytes ReadRange(const Bytes& bytes, uint64_t offset, uint64_t size) {
  if (offset > bytes.size() || size > bytes.size() - offset) return {};
  return Bytes(bytes.begin() + offset, bytes.begin() + offset + size);
}

// All zero unless the source holds the whole record.
template <typename Record>
Record ReadRecord(const auto& source, uint64_t offset) {
  Record record = {};
  const Bytes bytes = ReadRange(source, offset, sizeof record);
  if (!bytes.empty()) std::memcpy(&record, bytes.data(), sizeof record);
  return record;
}

Bytes ReadResourceSection(std::u16string_view path) {
  const auto file = File::Open(path);
  if (!file) return {};
  const auto elf = ReadRecord<Elf64_Ehdr>(*file, 0);
  if (std::memcmp(elf.e_ident, ELFMAG, SELFMAG) != 0) return {};

  const auto sectionAt = [&](unsigned index) {
    return ReadRecord<Elf64_Shdr>(*file, elf.e_shoff + index * sizeof(Elf64_Shdr));
  };
  const uint64_t names = sectionAt(elf.e_shstrndx).sh_offset;
  const Bytes wanted = {'.', 'r', 's', 'r', 'c', '\0'};
  for (unsigned i = 0; i < elf.e_shnum; ++i) {
    const Elf64_Shdr section = sectionAt(i);
    if (ReadRange(*file, names + section.sh_name, wanted.size()) == wanted) {
      return ReadRange(*file, section.sh_offset, section.sh_size);
    }
  }
  return {};
}

Bytes ReadResource(std::u16string_view path, uint16_t type, uint32_t name) {
  const Bytes section = ReadResourceSection(path);
  for (uint64_t offset = 0;;) {
    const auto entry = ReadRecord<EntryHeader>(section, offset);
    if (entry.headerSize < sizeof entry) return {};
    offset += entry.headerSize;
    if (entry.typeMark == EntryHeader::kNumberMark && entry.type == type &&
        entry.nameMark == EntryHeader::kNumberMark && entry.name == name) {
      return ReadRange(section, offset, entry.dataSize);
    }
    offset = (offset + entry.dataSize + 3) / 4 * 4;
  }
}

}  // namespace

VersionResource ReadVersionResource(std::u16string_view path) {
  const Bytes resource = ReadResource(path, kVersionType, 1);
  if (resource.empty()) {
    return {.failure = VersionResource::Failure::kNoResource, .systemError = ENODATA};
  }
  const auto header = ReadRecord<VersionHeader>(resource, 0);
  return {.fixedPart = ReadRange(resource, sizeof header, header.fixedPartLength)};
}

std::optional<std::u16string> ReadStringResource(const Library& library, uint32_t id) {
  link_map* module = nullptr;
  if (dlinfo(library.Handle(), RTLD_DI_LINKMAP, &module) != 0) return std::nullopt;

  // A table holds its texts back to back, each behind its length in characters.
  const Bytes table =
      ReadResource(ToUtf16(module->l_name), kStringTableType, id / kStringsPerTable + 1);
  uint64_t offset = 0;
  for (uint32_t i = 0; i < id % kStringsPerTable; ++i) {
    offset += (1 + ReadRecord<uint16_t>(table, offset)) * sizeof(char16_t);
  }
  const size_t length = ReadRecord<uint16_t>(table, offset);
  const Bytes bytes = ReadRange(table, offset + sizeof(uint16_t), length * sizeof(char16_t));
  if (bytes.empty()) return std::nullopt;
  std::u16string text(length, u'\0');
  std::memcpy(text.data(), bytes.data(), bytes.size());
  return text;
}

}  // namespace vyr::platform
