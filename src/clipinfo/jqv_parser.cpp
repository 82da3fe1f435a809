/*
 * Answers path queries on a clip file that is opened through the image library, and keeps a flat
 * list of the file's metadata items. CreateJQVParser opens the document and the constructor lists
 * its items once; the item getters work from that list, while each path getter asks the document
 * again. A typed getter has the value put into a fresh holder, checks its type and copies it out,
 * so its result does not depend on the holder.
 */
#include "clipinfo/jqv_parser.h"

#include <new>
#include <string_view>
#include <utility>

#include "clipinfo/query_paths.h"
#include "platform/system.h"

namespace vyr {
namespace {

// Does not count the terminator: a buffer of 128 bytes holds any text that GetString lets through.
constexpr size_t kMaxNarrowTextBytes = 127;

ComPtr<jqv::IValue> CreateHolder(jqv::IFactory& factory) {
  return JqvCreate<jqv::IValue>(factory, &jqv::IFactory::CreateValue);
}

// Accepts a null holder, so that the result of Query can be passed straight in. The temporary
// ComPtr at the call site lives until the call returns, which keeps the raw pointer valid.
template <class Number>
std::optional<Number> ReadScalar(jqv::IValue* holder, jqv::Result (jqv::IValue::*read)(Number*)) {
  Number value = 0;
  if (!holder || (holder->*read)(&value) != jqv::kOk) return std::nullopt;
  return value;
}

// Copies the elements out, because the caller's holder is gone once the getter returns. A count of
// 0 gives an empty vector, which is not the same as nothing.
template <class Element>
std::optional<std::vector<Element>> ReadArray(jqv::IValue* holder,
                                              jqv::Result (jqv::IValue::*read)(const Element**,
                                                                               uint32_t*)) try {
  const Element* values = nullptr;
  uint32_t count = 0;
  if (!holder || (holder->*read)(&values, &count) != jqv::kOk) return std::nullopt;
  return std::vector<Element>(values, values + count);
} catch (const std::bad_alloc&) {
  return std::nullopt;
}

std::optional<std::u16string> ReadText(jqv::IValue* holder) try {
  const char16_t* text = nullptr;
  if (!holder || holder->GetText(&text) != jqv::kOk || !text) return std::nullopt;
  return text;
} catch (const std::bad_alloc&) {
  return std::nullopt;
}

// Characters that the system code page lacks become question marks.
std::string ToSystemText(std::u16string_view text) {
  constexpr auto kPage = platform::CodePage::kAnsi;
  // The unit-by-unit way below is taken only when the text as a whole has no exact conversion. It
  // handles each UTF-16 unit alone, so the two halves of a surrogate pair are converted
  // separately.
  if (const auto exact = platform::ToCodePage(text, kPage)) return *exact;
  std::string narrow;
  for (const char16_t unit : text) narrow += platform::ToCodePage({&unit, 1}, kPage).value_or("?");
  return narrow;
}

// With no text or an empty buffer nothing is written. Otherwise the buffer always ends up
// terminated: "ABCDE" into four elements copies "ABC", puts the terminator at index 3 and returns
// false, since 3 is not 5.
template <class Char>
bool CopyText(const std::optional<std::basic_string<Char>>& text, std::span<Char> buffer) {
  if (!text || buffer.empty()) return false;
  const size_t length = text->copy(buffer.data(), buffer.size() - 1);
  buffer[length] = 0;
  return length == text->size();
}

// A text that cannot be read becomes an empty string, so the item keeps its place in the list.
JQVMetadataItem ReadItem(jqv::IFactory& factory, jqv::IMetadataItem& source) {
  const auto readText = [&](jqv::ItemText which) {
    const auto holder = CreateHolder(factory);
    if (!holder || source.GetText(which, holder.get()) != jqv::kOk) return std::u16string();
    return ReadText(holder.get()).value_or(u"");
  };
  jqv::ItemKind kind{};
  source.GetKind(&kind);
  // Filled by position: label, value and unit become firstText, valueText and thirdText.
  return {kind, readText(jqv::ItemText::kLabel), readText(jqv::ItemText::kValue),
          readText(jqv::ItemText::kUnit)};
}

// Appends the entry if it has a value, and then its children whether they have one or not.
void AppendEntry(jqv::IFactory& factory, jqv::IObject& entry, std::vector<JQVMetadataItem>& items) {
  void* object = nullptr;
  // An entry that does not offer the item interface is skipped together with its children.
  if (entry.QueryInterface(jqv::IMetadataItem::kId, &object) != jqv::kOk) return;
  const ComPtr<jqv::IMetadataItem> item(static_cast<jqv::IMetadataItem*>(object));

  bool hasValue = false;
  if (item->HasValue(&hasValue) == jqv::kOk && hasValue) items.push_back(ReadItem(factory, *item));

  // Stays 0 if the call fails without writing, and the loop then does nothing. The loop goes one
  // level down: children of children are not listed.
  uint32_t childCount = 0;
  item->GetChildCount(&childCount);
  for (uint32_t i = 0; i < childCount; ++i) {
    if (const auto child = JqvCreate<jqv::IMetadataItem>(*item, &jqv::IMetadataItem::GetChild, i)) {
      items.push_back(ReadItem(factory, *child));
    }
  }
}

// Any failure gives an empty list, not an error, so a document without readable items can still be
// queried by path. The entries are used in place, so the holder is kept until the loop ends.
std::vector<JQVMetadataItem> ListItems(jqv::IFactory& factory, jqv::IDocument& document) {
  const auto holder = CreateHolder(factory);
  if (!holder || document.GetMetadataList(holder.get()) != jqv::kOk) return {};
  jqv::IObject* const* entries = nullptr;
  uint32_t count = 0;
  if (holder->GetObjectList(&entries, &count) != jqv::kOk) return {};

  std::vector<JQVMetadataItem> items;
  for (jqv::IObject* entry : std::span(entries, count)) AppendEntry(factory, *entry, items);
  return items;
}

}  // namespace

// Both pointers must be non-null. The list is built from the members because the parameters have
// been moved from by then; this relies on m_items being declared after m_factory and m_document.
HulJQVParser_Impl::HulJQVParser_Impl(ComPtr<jqv::IFactory> factory, ComPtr<jqv::IDocument> document)
    : m_factory(std::move(factory)),
      m_document(std::move(document)),
      m_items(ListItems(*m_factory, *m_document)) {}

bool HulJQVParser_Impl::GetItems(std::vector<JQVMetadataItem>& items) const {
  items = m_items;
  return !items.empty();
}

size_t HulJQVParser_Impl::GetItemCount() const { return m_items.size(); }

// The list does not change after construction, so the pointer stays valid as long as the parser
// lives.
const JQVMetadataItem* HulJQVParser_Impl::GetItem(size_t index) const {
  return index < m_items.size() ? &m_items[index] : nullptr;
}

// The limit of GetString comes first: a text of more than 127 bytes gives false and leaves the
// buffer untouched, however large the buffer is.
bool HulJQVParser_Impl::GetStringA(const char16_t* path, std::span<char> buffer) const {
  return CopyText(GetString(path), buffer);
}

bool HulJQVParser_Impl::GetStringW(const char16_t* path, std::span<char16_t> buffer) const {
  return CopyText(GetWString(path), buffer);
}

// Nothing is widened or narrowed: a value stored as 16 bits gives nothing here and has to be read
// with GetUInt16.
std::optional<uint32_t> HulJQVParser_Impl::GetUInt32(const char16_t* path) const {
  return ReadScalar(Query(path, jqv::ValueType::kUInt32).get(), &jqv::IValue::GetUInt32);
}

std::optional<uint16_t> HulJQVParser_Impl::GetUInt16(const char16_t* path) const {
  return ReadScalar(Query(path, jqv::ValueType::kUInt16).get(), &jqv::IValue::GetUInt16);
}

std::optional<std::vector<uint32_t>> HulJQVParser_Impl::GetUInt32Array(const char16_t* path) const {
  return ReadArray(Query(path, jqv::ValueType::kUInt32Array).get(), &jqv::IValue::GetUInt32Array);
}

std::optional<std::vector<uint16_t>> HulJQVParser_Impl::GetUInt16Array(const char16_t* path) const {
  return ReadArray(Query(path, jqv::ValueType::kUInt16Array).get(), &jqv::IValue::GetUInt16Array);
}

std::optional<std::vector<uint8_t>> HulJQVParser_Impl::GetBytes(const char16_t* path) const {
  return ReadArray(Query(path, jqv::ValueType::kByteArray).get(), &jqv::IValue::GetByteArray);
}

std::optional<std::vector<uint8_t>> HulJQVParser_Impl::GetRawBlock(uint32_t id) const {
  return ReadRawBlock(*m_factory, *m_document, id);
}

// Uses the untyped Query, so a maker note of whatever value type counts.
bool HulJQVParser_Impl::HasMakerNote() const { return Query(query::kMakerNote) != nullptr; }

std::optional<std::string> HulJQVParser_Impl::GetString(const char16_t* path) const {
  const std::optional<std::u16string> wide = GetWString(path);
  // No character takes less than a byte, so a longer text need not be converted.
  if (!wide || wide->size() > kMaxNarrowTextBytes) return std::nullopt;
  // The size is tested again because a character may take several bytes: 100 characters of two
  // bytes pass the first test but make 200 bytes here.
  std::string narrow = ToSystemText(*wide);
  if (narrow.size() > kMaxNarrowTextBytes) return std::nullopt;
  return narrow;
}

std::optional<std::u16string> HulJQVParser_Impl::GetWString(const char16_t* path) const {
  return ReadText(Query(path, jqv::ValueType::kText).get());
}

ComPtr<jqv::IValue> HulJQVParser_Impl::Query(const char16_t* path) const {
  auto holder = CreateHolder(*m_factory);
  if (!holder || m_document->GetValue(path, holder.get()) != jqv::kOk) return nullptr;
  return holder;
}

ComPtr<jqv::IValue> HulJQVParser_Impl::Query(const char16_t* path, jqv::ValueType type) const {
  auto holder = Query(path);
  jqv::ValueType found{};
  if (!holder || holder->GetType(&found) != jqv::kOk || found != type) return nullptr;
  return holder;
}

// The handler also covers the constructor, so running out of memory while the items are listed
// gives null too.
std::unique_ptr<HulJQVParser_Impl> CreateJQVParser(const std::u16string& path) try {
  auto factory = AcquireImageFactory();
  if (!factory) return nullptr;
  auto document = JqvCreate<jqv::IDocument>(*factory, &jqv::IFactory::OpenDocument, path.c_str());
  if (!document) return nullptr;
  return std::make_unique<HulJQVParser_Impl>(std::move(factory), std::move(document));
} catch (const std::bad_alloc&) {
  return nullptr;
}

}  // namespace vyr
