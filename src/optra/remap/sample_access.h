// Where each pixel format keeps its values in a row. For portable code only.
//
// In the 4:2:2 formats every pixel carries one chroma value: Cb in even columns, Cr in odd ones.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "optra/remap/source_picture.h"

namespace vyr {

// Rows, columns or chroma samples, both ends included.
struct IndexRange {
  int first;
  int last;

  bool Holds(int index) const { return first <= index && index <= last; }
  int Clamp(int index) const { return std::clamp(index, first, last); }
};

inline const uint8_t* RowOf(const SourcePicture& source, int row) {
  return source.data + static_cast<ptrdiff_t>(row) * source.rowBytes;
}

// A row as an array of values, at any alignment.
template <typename Value>
Value LoadValue(const uint8_t* row, int index) {
  Value value;
  std::memcpy(&value, row + sizeof(Value) * index, sizeof(Value));
  return value;
}

template <typename Value>
void StoreValue(uint8_t* row, int index, uint32_t value) {
  const auto narrowed = static_cast<Value>(value);
  std::memcpy(row + sizeof(Value) * index, &narrowed, sizeof(Value));
}

struct Yuy2Access {
  static constexpr int kBits = 8;

  static int Luma(const uint8_t* row, int column) { return row[2 * column]; }
  static int Chroma(const uint8_t* row, int column) { return row[2 * column + 1]; }
  static void Store(uint8_t* row, int column, int luma, int chroma) {
    StoreValue<uint16_t>(row, column, luma | chroma << kBits);
  }
};

// The values follow each other as Cb Y Cr Y ..., three to a 32-bit word.
struct V210Access {
  static constexpr int kBits = 10;

  static int Luma(const uint8_t* row, int column) { return Field(row, 2 * column + 1); }
  static int Chroma(const uint8_t* row, int column) { return Field(row, 2 * column); }
  // Into a row that was cleared.
  static void Store(uint8_t* row, int column, int luma, int chroma) {
    AddField(row, 2 * column, chroma);
    AddField(row, 2 * column + 1, luma);
  }

 private:
  static int Field(const uint8_t* row, int index) {
    return LoadValue<uint32_t>(row, index / 3) >> (index % 3 * kBits) & ((1 << kBits) - 1);
  }
  static void AddField(uint8_t* row, int index, uint32_t value) {
    const uint32_t word = LoadValue<uint32_t>(row, index / 3);
    StoreValue<uint32_t>(row, index / 3, word | value << (index % 3 * kBits));
  }
};

struct V216Access {
  static constexpr int kBits = 16;

  static int Luma(const uint8_t* row, int column) {
    return LoadValue<uint16_t>(row, 2 * column + 1);
  }
  static int Chroma(const uint8_t* row, int column) { return LoadValue<uint16_t>(row, 2 * column); }
  static void Store(uint8_t* row, int column, int luma, int chroma) {
    StoreValue<uint16_t>(row, 2 * column, chroma);
    StoreValue<uint16_t>(row, 2 * column + 1, luma);
  }

  // The columns that the taps of a point at `x` may use.
  static IndexRange Columns(const SourcePicture& source, double x) {
    const int half = source.width / 2;
    if (source.wholePicture) return {0, source.width - 1};
    return x >= half ? IndexRange{half, source.width - 1} : IndexRange{0, half - 1};
  }

  // Chroma of one kind (0 Cb, 1 Cr) at any column: its own, or the mean of its neighbours'.
  static int ChromaOfKind(const uint8_t* row, int column, int kind, IndexRange columns) {
    if (column % 2 == kind || columns.first == columns.last) return Chroma(row, column);
    const int left = columns.Holds(column - 1) ? column - 1 : column + 1;
    const int right = columns.Holds(column + 1) ? column + 1 : column - 1;
    return (Chroma(row, left) + Chroma(row, right)) >> 1;
  }
};

}  // namespace vyr
