/*
 * Fills coordinate maps by projecting the output pixel of each node, with the grid rows shared out
 * over a pool. The setupCoordMap functions wrap a projection function and KroOptraMapCreator wraps
 * its model, and both hand the resulting projector to the same two fill routines. The model
 * carries the settings, so SetParams has to come before a fill and must not run beside one.
 */
#include "optra/maps/map_creator.h"

#include "optra/projection/projection_models.h"
#include "optra/row_bands.h"

namespace vyr {
namespace {

bool setupCoordFullMap(KroQueueThread& pool, KroCoordinateFullMap& map,
                       const RowProjector& projector) {
  if (!map.Allocate()) return false;
  // A row depends on no other row, so bands can be filled in any order without a lock.
  RunInBands(pool, map.GetHeight(), [&](int first, int end) {
    for (int row = first; row < end; ++row) projector.ProjectRow(row, map.RowToFill(row));
  });
  return true;
}

bool setupCoordMiniMap(KroQueueThread& pool, KroCoordinateMiniMap& map,
                       const RowProjector& projector) {
  if (!map.Allocate()) return false;
  const int gridRows = map.GetGridRows();
  // The rows of both grids are numbered through: with 5 grid rows, i = 7 is row 2 of the right
  // half's grid.
  RunInBands(pool, 2 * gridRows, [&](int first, int end) {
    for (int i = first; i < end; ++i) {
      const bool rightHalf = i >= gridRows;
      const int row = map.NodeRow(i % gridRows);
      for (int k = 0; k < map.GetGridColumns(); ++k) {
        map.RowToFill(i).Set(k, projector.ProjectPoint(map.NodeColumn(rightHalf, k), row));
      }
    }
  });
  return true;
}

}  // namespace

bool setupCoordMap(KroCoordinateFullMap& map, const OPTRA_T& record, KroQueueThread& pool,
                   ProjectionFunction function) {
  // The projector is a temporary that lives until this statement ends, which is long enough
  // because the fill is complete by then.
  return setupCoordFullMap(pool, map, FunctionProjector(record, function));
}

bool setupCoordMap(KroCoordinateMiniMap& map, const OPTRA_T& record, KroQueueThread& pool,
                   ProjectionFunction function) {
  return setupCoordMiniMap(pool, map, FunctionProjector(record, function));
}

KroOptraMapCreator::KroOptraMapCreator(EOutputMode mode, ELayout layout, LensType lensType)
    : m_mode(mode), m_layout(layout) {
  // For a layout of another mode m_model stays null, which the other methods test before using it.
  if (IsLayoutOf(mode, layout)) m_model = CreateCoordTransformer(ProjectionFor(mode, lensType));
}

void KroOptraMapCreator::SetParams(const OPTRA_T& record) {
  if (m_model) m_model->SetParams(record);
}

std::unique_ptr<RowProjector> KroOptraMapCreator::CreateProjector() const {
  return m_model ? std::make_unique<ModelProjector>(*m_model) : nullptr;
}

bool KroOptraMapCreator::BuildFullMap(KroQueueThread& pool, KroCoordinateFullMap& map) const {
  return m_model && setupCoordFullMap(pool, map, ModelProjector(*m_model));
}

bool KroOptraMapCreator::BuildMiniMap(KroQueueThread& pool, KroCoordinateMiniMap& map) const {
  return m_model && setupCoordMiniMap(pool, map, ModelProjector(*m_model));
}

bool KroOptraMapCreator::BuildFullMapWithAngles(const PanTiltRoll<double>& additional,
                                                const PanTiltRoll<double>& mask,
                                                KroQueueThread& pool, KroCoordinateFullMap& map) {
  // The turn stays in the model after the fill, so a later plain build uses it too unless
  // SetParams comes first.
  if (m_model) m_model->SetRotationAngles(additional, mask);
  return BuildFullMap(pool, map);
}

bool KroOptraMapCreator::BuildMiniMapWithAngles(const PanTiltRoll<double>& additional,
                                                const PanTiltRoll<double>& mask,
                                                KroQueueThread& pool, KroCoordinateMiniMap& map) {
  if (m_model) m_model->SetRotationAngles(additional, mask);
  return BuildMiniMap(pool, map);
}

}  // namespace vyr
