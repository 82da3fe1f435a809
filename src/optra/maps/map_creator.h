// Filling coordinate maps on a pool. A map must have the record's output size. Every fill returns
// when the map is complete, and answers false when its memory could not be had.
#pragma once

#include <memory>

#include "clipinfo/clip_kinds.h"
#include "foundation/worker_pool.h"
#include "optra/maps/coordinate_map.h"
#include "optra/projection/row_projector.h"

namespace vyr {

// Through a projection function.
bool setupCoordMap(KroCoordinateFullMap& map, const OPTRA_T& record, KroQueueThread& pool,
                   ProjectionFunction function);
bool setupCoordMap(KroCoordinateMiniMap& map, const OPTRA_T& record, KroQueueThread& pool,
                   ProjectionFunction function);

// Through the projection model of an output mode. When the layout is not one of that mode's there
// is no model, and every fill answers false.
class KroOptraMapCreator {
 public:
  KroOptraMapCreator(EOutputMode mode, ELayout layout, LensType lensType);

  bool IsFor(EOutputMode mode, ELayout layout) const {
    return mode == m_mode && layout == m_layout;
  }

  // Sets the model up; call it before a fill.
  void SetParams(const OPTRA_T& record);

  // Projects through the model without a map, until it is next set up; null without a model.
  std::unique_ptr<RowProjector> CreateProjector() const;

  bool BuildFullMap(KroQueueThread& pool, KroCoordinateFullMap& map) const;
  bool BuildMiniMap(KroQueueThread& pool, KroCoordinateMiniMap& map) const;

  // These turn the view and the mask first (in 1/1000 degree), until the next SetParams.
  bool BuildFullMapWithAngles(const PanTiltRoll<double>& additional,
                              const PanTiltRoll<double>& mask, KroQueueThread& pool,
                              KroCoordinateFullMap& map);
  bool BuildMiniMapWithAngles(const PanTiltRoll<double>& additional,
                              const PanTiltRoll<double>& mask, KroQueueThread& pool,
                              KroCoordinateMiniMap& map);

 private:
  EOutputMode m_mode;
  ELayout m_layout;
  std::unique_ptr<KroOptraCoordTransformer> m_model;
};

}  // namespace vyr
