/*
 * Projects rows of output pixels through a model or through a plain function. ModelProjector
 * stores the column factors once and computes one row factor per row, then projects each eye's
 * stretch of columns as a run with that eye's optics. FunctionProjector asks its function pixel by
 * pixel.
 */
#include "optra/projection/row_projector.h"

#include "optra/projection/scalar_lanes.h"
#include "optra/projection/x86/project_run_avx2.h"

namespace vyr {

ModelProjector::ModelProjector(const KroOptraCoordTransformer& model, ESimdLevel simd)
    : m_model(model),
      m_projectRun(simd == ESimdLevel::kAvx2 ? ProjectRun_AVX2
                                             : FisheyeProjection<ScalarLanes>::ProjectRun),
      m_width(model.GetOutputSize().width) {
  while (m_middle < m_width && model.EyeOf(m_middle) == model.EyeOf(0)) ++m_middle;
  // Vectors are loaded whole: with four lanes, a run of columns 0 to 9 reads the factors up to
  // column 11.
  for (int column = 0; column < m_width + kPointRowPadding; ++column) {
    const Direction<double> factor = model.ColumnFactor(column);
    m_columns.x.push_back(factor.x);
    m_columns.y.push_back(factor.y);
    m_columns.z.push_back(factor.z);
  }
}

SourcePoint ModelProjector::ProjectPoint(int column, int row) const {
  SourcePoint point;
  m_model.Transform(point, column, row);
  return point;
}

void ModelProjector::ProjectRow(int row, PointRow points) const {
  const Direction<double> rowFactor = m_model.RowFactor(row);
  const auto project = [&](int first, int end) {
    const DirectionRun run = {
        {&m_columns.x[first], &m_columns.y[first], &m_columns.z[first]}, rowFactor, end - first};
    m_projectRun(m_model.OpticsOf(m_model.EyeOf(first)), run, points.From(first));
  };
  // From left to right: a run may spill into the columns after it.
  project(0, m_middle);
  // With one eye this run is empty, and the padding keeps its addresses valid.
  project(m_middle, m_width);
}

SourcePoint FunctionProjector::ProjectPoint(int column, int row) const {
  SourcePoint point;
  const bool found = m_function(m_record, point, column, row) == EOptraResult::kHasSource;
  // A function may report no source and still leave a weight of 1, as PassThroughSingle does, so
  // its point is dropped.
  return found ? point : SourcePoint{};
}

void FunctionProjector::ProjectRow(int row, PointRow points) const {
  for (int column = 0; column < m_record.output_width; ++column) {
    points.Set(column, ProjectPoint(column, row));
  }
}

}  // namespace vyr
