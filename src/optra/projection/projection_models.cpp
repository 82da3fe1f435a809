/*
 * Builds viewing directions as the component-by-component product of a column factor and a row
 * factor, so that a whole row can share one row factor. ProjectionFor turns an output mode and a
 * lens into a model's number, and CreateCoordTransformer makes that model. The models take their
 * numbers from the record, so SetParams must come before Transform; TransformByProjectionId runs
 * this sequence for one point.
 */
#include "optra/projection/projection_models.h"

#include <cmath>
#include <numbers>

namespace vyr {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

double EyeCentreColumn(const OPTRA_T& r, EEye eye) {
  return eye == EEye::kLeft ? r.left_center_x : r.right_center_x;
}

// Each eye spans 180 degrees both ways.
double DualLongitude(const OPTRA_T& r, int column, EEye eye) {
  // An eye has half the output's width, so a quarter of that width is 90 degrees: at a width of
  // 4000, a column 1000 to the right of the eye's centre gives pi / 2.
  return (column - EyeCentreColumn(r, eye)) / (r.output_width * 0.25) * kQuarterTurn;
}

double Latitude(const OPTRA_T& r, int row) {
  // Rows count downwards and latitude upwards, hence centre minus row. The left eye's centre row
  // serves every equirectangular model.
  return (r.left_center_y - row) / (r.output_height * 0.5) * kQuarterTurn;
}

// Times Parallel this gives (sin lon cos lat, sin lat, -cos lon cos lat), a direction of length 1.
// Longitude 0 and latitude 0 give (0, 0, -1), the optical axis.
Direction<double> Meridian(double longitude) {
  return {std::sin(longitude), 1, -std::cos(longitude)};
}

Direction<double> Parallel(double latitude) {
  return {std::cos(latitude), std::sin(latitude), std::cos(latitude)};
}

// Pixels from the centre of a perspective picture as a distance on the plane z = -1.
double OnViewPlane(const OPTRA_T& r, double pixels) {
  return pixels / r.output_radius / r.projection_scale;
}

// Both eyes, equirectangular.
class KroOptraCoordTransformer_2_32g final : public KroOptraCoordTransformer {
  Traits GetTraits() const override { return {.twoEyes = true, .lensMask = true}; }
  Direction<double> UprightColumnFactor(int column, EEye eye) const override {
    return Meridian(DualLongitude(Record(), column, eye));
  }
  Direction<double> UprightRowFactor(int row) const override {
    return Parallel(Latitude(Record(), row));
  }
};

// One eye, equirectangular.
class KroOptraCoordTransformer_1_9_3_SingleLens_equi final : public KroOptraCoordTransformer {
  Traits GetTraits() const override { return {}; }
  Direction<double> UprightColumnFactor(int column, EEye) const override {
    // One eye has the whole width here, so 90 degrees is half of it, not a quarter.
    return Meridian((column - Record().center_x) / (Record().output_width * 0.5) * kQuarterTurn);
  }
  Direction<double> UprightRowFactor(int row) const override {
    return Parallel(Latitude(Record(), row));
  }
};

// Both eyes, equirectangular, of a flat screen that shows the lens's perspective picture.
class KroOptraCoordTransformer_2_32g_equi_screen final : public KroOptraCoordTransformer {
  Traits GetTraits() const override {
    constexpr double kShadeStart = 0.94;
    const double edge = std::abs(EdgeOnViewPlane());
    // Without shading both limits are equal, so the weight drops from 1 to 0 right at the edge.
    // With it, an edge of 2 starts to fade at 1.88.
    const Fade fade = {Record().shade_mask != 0 ? kShadeStart * edge : edge, edge};
    return {.twoEyes = true, .field = {FieldEdge::Measure::kRadius, fade}};
  }
  Direction<double> UprightColumnFactor(int column, EEye eye) const override {
    const OPTRA_T& r = Record();
    const double longitude = DualLongitude(r, column, eye);
    const double parallax = eye == EEye::kLeft ? r.offset_parallax : -r.offset_parallax;
    const double toViewPlane = EdgeOnViewPlane() / r.screen_half_diagonal;
    // Where the line of sight meets the screen: at a distance of 2 and a longitude of 45 degrees
    // that is 2 to the side and 2.83 away, and the row factor's tan(latitude) turns the 2.83 into
    // a height. The absolute value keeps up and down in place where the cosine is negative.
    return {(std::tan(longitude) * r.screen_dist + parallax) * toViewPlane,
            std::abs(r.screen_dist / std::cos(longitude)) * toViewPlane, -1};
  }
  Direction<double> UprightRowFactor(int row) const override {
    return {1, std::tan(Latitude(Record(), row)), 1};
  }

  double EdgeOnViewPlane() const { return std::tan(Record().projection_half_rad); }
};

// One eye, perspective.
class KroOptraCoordTransformer_SingleLens_projection final : public KroOptraCoordTransformer {
  Traits GetTraits() const override { return {}; }
  Direction<double> UprightColumnFactor(int column, EEye) const override {
    return {OnViewPlane(Record(), column - Record().output_width * 0.5), 1, -1};
  }
  Direction<double> UprightRowFactor(int row) const override {
    return {1, OnViewPlane(Record(), Record().output_height * 0.5 - row), 1};
  }
};

// Both eyes, perspective.
class KroOptraCoordTransformer_TumblerSorrel_projection : public KroOptraCoordTransformer {
 protected:
  Traits GetTraits() const override {
    return {.twoEyes = true, .lensMask = true, .field = OutputEdge()};
  }

 private:
  Direction<double> UprightColumnFactor(int column, EEye eye) const override {
    return {OnViewPlane(Record(), column - EyeCentreColumn(Record(), eye)), 1, -1};
  }
  Direction<double> UprightRowFactor(int row) const override {
    return {1, OnViewPlane(Record(), Record().left_center_y - row), 1};
  }

  // A shade_mask of 0 cuts off sharply at the half angle, and 1 with a circle_or_square of 0 fades
  // from the inner angle to it. Any other pair sets no edge, since an empty FieldEdge measures
  // nothing.
  FieldEdge OutputEdge() const {
    const OPTRA_T& r = Record();
    const double edge = r.projection_half_rad;
    if (r.shade_mask == 0) return {FieldEdge::Measure::kAngle, {edge, edge}};
    if (r.shade_mask != 1 || r.circle_or_square != 0) return {};
    return {FieldEdge::Measure::kAngle, {r.projection_inner_rad, edge}};
  }
};

// The same for the screen lens, whose whole angle of view is shown: its limits get a margin.
class KroOptraCoordTransformer_2_32g_projection final
    : public KroOptraCoordTransformer_TumblerSorrel_projection {
  Traits GetTraits() const override {
    // Without the class name this would call itself and never end.
    Traits traits = KroOptraCoordTransformer_TumblerSorrel_projection::GetTraits();
    traits.shadeMargin = Record().pi_over_100;
    return traits;
  }
};

}  // namespace

EProjection ProjectionFor(EOutputMode mode, LensType lensType) {
  const bool screenLens = lensType == LensType::kDualScreen;
  switch (mode) {
    case EOutputMode::kSingleEquirect:
      return EProjection::kSingleEquirect;
    case EOutputMode::kSinglePerspective:
      return EProjection::kSinglePerspective;
    case EOutputMode::kDualPerspective:
      return screenLens ? EProjection::kScreenLensPerspective : EProjection::kDualPerspective;
    // Any mode without a case of its own ends here and is rendered as equirectangular for both
    // eyes.
    default:
      return screenLens ? EProjection::kScreenLensEquirect : EProjection::kDualEquirect;
  }
}

std::unique_ptr<KroOptraCoordTransformer> CreateCoordTransformer(EProjection id) {
  switch (id) {
    case EProjection::kDualEquirect:
      return std::make_unique<KroOptraCoordTransformer_2_32g>();
    case EProjection::kScreenLensPerspective:
      return std::make_unique<KroOptraCoordTransformer_2_32g_projection>();
    case EProjection::kScreenLensEquirect:
      return std::make_unique<KroOptraCoordTransformer_2_32g_equi_screen>();
    case EProjection::kSingleEquirect:
      return std::make_unique<KroOptraCoordTransformer_1_9_3_SingleLens_equi>();
    case EProjection::kSinglePerspective:
      return std::make_unique<KroOptraCoordTransformer_SingleLens_projection>();
    case EProjection::kDualPerspective:
      return std::make_unique<KroOptraCoordTransformer_TumblerSorrel_projection>();
  }
  return nullptr;
}

EOptraResult TransformByProjectionId(const OPTRA_T& record, SourcePoint& point, int column,
                                     int row) {
  // Set first, so that a number without a model reports no source. Only the weight decides the
  // result.
  point.weight = 0;
  if (const auto model = CreateCoordTransformer(EProjection{record.tf_mode})) {
    model->SetParams(record);
    model->Transform(point, column, row);
  }
  return point.weight > 0 ? EOptraResult::kHasSource : EOptraResult::kNoSource;
}

}  // namespace vyr
