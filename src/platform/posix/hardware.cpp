#include "platform/hardware.h"

#include <charconv>
#include <fstream>
#include <map>
#include <set>

#include "platform/posix/hardware_files.h"
#include "platform/text.h"

namespace vyr::platform {
namespace {

namespace fs = std::filesystem;

constexpr char kBlanks[] = " \t";

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(kBlanks) + 1);
  return text.erase(0, text.find_first_not_of(kBlanks));
}

std::string FirstLine(const fs::path& file) {
  std::string line;
  std::getline(std::ifstream(file), line);
  return Trimmed(line);
}

// The values of the file's "name<separator>value" lines that have this name.
std::vector<std::string> Values(const fs::path& file, std::string_view name, char separator = ':') {
  std::vector<std::string> values;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    const size_t split = line.find(separator);
    if (split != line.npos && Trimmed(line.substr(0, split)) == name) {
      values.push_back(Trimmed(line.substr(split + 1)));
    }
  }
  return values;
}

std::string FirstValue(const fs::path& file, std::string_view name, char separator = ':') {
  const std::vector<std::string> values = Values(file, name, separator);
  return values.empty() ? std::string() : values.front();
}

uint64_t LeadingNumber(std::string_view text) {
  uint64_t number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// None for a card without a PCI device, which is drawn by software. Few drivers know a product name
// or the memory's size.
std::optional<GraphicsAdapter> ReadAdapter(const fs::path& device) {
  const std::string pciId = FirstValue(device / "uevent", "PCI_ID", '=');
  if (pciId.empty()) return std::nullopt;
  std::string name = FirstLine(device / "product_name");
  if (name.empty()) name = FirstValue(device / "uevent", "DRIVER", '=') + ' ' + pciId;
  return GraphicsAdapter{ToUtf16(name), LeadingNumber(FirstLine(device / "mem_info_vram_total"))};
}

}  // namespace

std::optional<uint64_t> ReadMemoryBytes(const fs::path& root, std::string_view name) {
  constexpr uint64_t kKibibyte = 1024;
  const std::string kibibytes = FirstValue(root / "proc/meminfo", name);
  if (kibibytes.empty()) return std::nullopt;
  return LeadingNumber(kibibytes) * kKibibyte;
}

ComputerFacts ReadComputerFacts(const fs::path& root) {
  const fs::path dmi = root / "sys/class/dmi/id";
  const fs::path cpuinfo = root / "proc/cpuinfo";
  const std::vector<std::string> packageOfEachCore = Values(cpuinfo, "physical id");
  return {
      .productName = ToUtf16(FirstLine(dmi / "product_name")),
      .productVendor = ToUtf16(FirstLine(dmi / "sys_vendor")),
      .boardManufacturer = ToUtf16(FirstLine(dmi / "board_vendor")),
      .boardProduct = ToUtf16(FirstLine(dmi / "board_name")),
      .processorName = ToUtf16(FirstValue(cpuinfo, "model name")),
      .processorCount = std::set(packageOfEachCore.begin(), packageOfEachCore.end()).size(),
      .memoryBytes = ReadMemoryBytes(root, "MemTotal").value_or(0),
  };
}

std::optional<std::vector<GraphicsAdapter>> ReadGraphicsAdapters(const fs::path& root) {
  constexpr std::string_view kCard = "card";
  std::error_code error;
  std::map<uint64_t, fs::path> cards;
  for (fs::directory_iterator entry(root / "sys/class/drm", error), end; !error && entry != end;
       entry.increment(error)) {
    // "card0" is an adapter, "card0-DP-1" one of its connectors.
    const std::string name = entry->path().filename();
    if (name.starts_with(kCard) && name.find('-') == name.npos) {
      cards[LeadingNumber(name.substr(kCard.size()))] = entry->path();
    }
  }
  if (error) return std::nullopt;

  std::vector<GraphicsAdapter> adapters;
  for (const auto& [number, card] : cards) {
    if (auto adapter = ReadAdapter(card / "device")) adapters.push_back(std::move(*adapter));
  }
  return adapters;
}

ComputerFacts QueryComputerFacts() { return ReadComputerFacts("/"); }

std::optional<std::vector<GraphicsAdapter>> QueryGraphicsAdapters() {
  return ReadGraphicsAdapters("/");
}

}  // namespace vyr::platform
