// The source point of every output pixel, worked out once per change of settings.
#pragma once

#include <memory>
#include <span>

#include "optra/output_layout.h"
#include "optra/projection/source_point.h"
#include "platform/large_block.h"

namespace vyr {

// A new map has no source for any pixel and takes no memory until it is filled. A filled map may be
// read from many threads at once.
class KroCoordinateMap {
 public:
  virtual ~KroCoordinateMap() = default;

  PictureSize GetSize() const { return m_size; }
  int GetWidth() const { return m_size.width; }
  int GetHeight() const { return m_size.height; }
  int GetStep() const { return m_step; }
  int GetGridColumns() const { return m_grid.width; }
  int GetGridRows() const { return m_grid.height; }

  // The point rows of all grids, one after the other; empty until the map is filled.
  std::span<const float> GetData() const;

  // False, leaving `entry` alone, for a pixel outside the output.
  virtual bool Lookup(int column, int row, SourcePoint& entry) const = 0;

  // For filling: every row of every grid must then be written. False when memory is short.
  bool Allocate();
  PointRow RowToFill(int row) { return PointRow::In(RowStart(row), m_grid.width); }

  // A row of a filled map; those of a second grid follow those of the first.
  ConstPointRow Row(int row) const { return ConstPointRow::In(RowStart(row), m_grid.width); }

 protected:
  KroCoordinateMap(PictureSize size, int step, PictureSize grid, int gridCount)
      : m_size(size), m_step(step), m_grid(grid), m_gridCount(gridCount) {}

  bool Covers(int column, int row) const;
  SourcePoint Node(int column, int row) const;

 private:
  size_t FloatCount() const;
  float* RowStart(int row) const;

  PictureSize m_size;
  int m_step;
  PictureSize m_grid;
  int m_gridCount;
  platform::LargeBlock m_storage;
};

// One entry for each output pixel.
class KroCoordinateFullMap final : public KroCoordinateMap {
 public:
  explicit KroCoordinateFullMap(PictureSize size) : KroCoordinateMap(size, 1, size, 1) {}

  // Also false, but with the entry written, for a pixel without source.
  bool Lookup(int column, int row, SourcePoint& entry) const override;
};

// A coarser grid for each half of the output, left then right, interpolated between its nodes.
class KroCoordinateMiniMap final : public KroCoordinateMap {
 public:
  KroCoordinateMiniMap(PictureSize size, int step);

  bool Lookup(int column, int row, SourcePoint& entry) const override;

  // The output pixel of a node: every step'th, and the last of the half and of the picture.
  int NodeColumn(bool rightHalf, int gridColumn) const;
  int NodeRow(int gridRow) const;
};

// A full map for a step of 1, otherwise a mini map.
std::unique_ptr<KroCoordinateMap> CreateCoordinateMap(PictureSize size, int step);

}  // namespace vyr
