// Projection of whole output rows, for the map and for frames rendered without one.
#pragma once

#include <vector>

#include "optra/projection/coord_transformer.h"
#include "optra/projection/fisheye_projection.h"
#include "optra/simd_level.h"

namespace vyr {

// Projects one output pixel from a record alone.
using ProjectionFunction = EOptraResult (*)(const OPTRA_T& record, SourcePoint& point, int column,
                                            int row);

// May be used from many threads at once.
class RowProjector {
 public:
  virtual ~RowProjector() = default;

  // One pixel; without a source its weight is 0.
  virtual SourcePoint ProjectPoint(int column, int row) const = 0;
  // The same for every column of a row, into a row of the output's width.
  virtual void ProjectRow(int row, PointRow points) const = 0;
};

// Through a model, which must outlive the projector and stay as it is.
class ModelProjector final : public RowProjector {
 public:
  explicit ModelProjector(const KroOptraCoordTransformer& model,
                          ESimdLevel simd = GetOptraSimdLevel());

  SourcePoint ProjectPoint(int column, int row) const override;
  void ProjectRow(int row, PointRow points) const override;

 private:
  const KroOptraCoordTransformer& m_model;
  RunProjection m_projectRun;
  int m_width;
  int m_middle = 0;  // The first column of the second eye; the width when there is only one.
  Direction<std::vector<double>> m_columns;
};

// Through a projection function and a record, which must outlive the projector.
class FunctionProjector final : public RowProjector {
 public:
  FunctionProjector(const OPTRA_T& record, ProjectionFunction function)
      : m_record(record), m_function(function) {}

  SourcePoint ProjectPoint(int column, int row) const override;
  void ProjectRow(int row, PointRow points) const override;

 private:
  const OPTRA_T& m_record;
  ProjectionFunction m_function;
};

}  // namespace vyr
