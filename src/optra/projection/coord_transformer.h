// What the projection models have in common.
#pragma once

#include <array>

#include "clipinfo/optra_record.h"
#include "optra/optra_types.h"
#include "optra/projection/eye_optics.h"
#include "optra/projection/source_point.h"

namespace vyr {

enum class EEye { kLeft, kRight };

// Turns an output pixel into a viewing direction and follows that through the lens into the source
// picture. In every model the direction is the product, component by component, of a factor of the
// column and a factor of the row, so a whole picture needs trigonometry only along its edges.
//
// After its set-up a model is only read, from any number of threads.
class KroOptraCoordTransformer {
 public:
  virtual ~KroOptraCoordTransformer() = default;

  // Takes a copy of the record and derives its geometry, without additional and mask angles.
  void SetParams(const OPTRA_T& record);
  // Turns the view and the mask, in 1/1000 degree.
  void SetRotationAngles(const PanTiltRoll<double>& additional, const PanTiltRoll<double>& mask);

  // False, with a weight of 0, when the point lies outside the source picture.
  bool Transform(SourcePoint& point, int column, int row) const;

  // The steps of Transform, for those who project whole rows.
  PictureSize GetOutputSize() const { return {m_record.output_width, m_record.output_height}; }
  EEye EyeOf(int column) const;
  const EyeOptics& OpticsOf(EEye eye) const { return m_optics[static_cast<size_t>(eye)]; }
  Direction<double> ColumnFactor(int column) const;
  Direction<double> RowFactor(int row) const;

 protected:
  struct Traits {
    bool twoEyes = false;
    bool lensMask = false;   // Whether the lens mask, which hides the other lens, applies.
    double shadeMargin = 0;  // Radians by which the lens's limits are widened.
    FieldEdge field = {};
  };

  const OPTRA_T& Record() const { return m_record; }

 private:
  // A model's own rules. Columns and rows are those of an upright camera.
  virtual Traits GetTraits() const = 0;
  virtual Direction<double> UprightColumnFactor(int column, EEye eye) const = 0;
  virtual Direction<double> UprightRowFactor(int row) const = 0;

  int Upright(int position, int size) const;
  EyeOptics MakeOptics(EEye eye) const;

  OPTRA_T m_record{};
  Traits m_traits;
  std::array<EyeOptics, 2> m_optics{};
};

}  // namespace vyr
