/*
 * Makes the calibration of a simulated two-eyed camera and projects through it. The calibration
 * grows in layers: the defaults, then the factory's measurements, then the eye errors that only
 * the true one has. FisheyeLens turns such a record into pixels and radians once, in its
 * constructor. After that Project evaluates the distortion polynomial directly, while Unproject
 * looks its inverse up in a table that was solved in advance.
 */
#include "tools/clip_maker/lens.h"

#include <algorithm>
#include <stdexcept>

#include "clipinfo/default_calibration.h"

namespace vyr::clip_maker {
namespace {

constexpr double kSensorWidth = 36'000'000;  // Nanometres.
constexpr double kMillidegrees = 1000;

// The defaults of the lens type, for a picture of any size across the whole sensor width.
OPTRA_T DefaultCalibration(const Recipe& recipe) {
  // The defaults are looked up under one fixed size and class, whatever the recipe's. The fields
  // that depend on the size are therefore overwritten below.
  const RecordingFormat listed = {kCameraOne, recipe.lensType, 640, 360,
                                  CaptureFormatClass::kStill};
  OPTRA_T lens{};
  const bool known = recipe.IsSingleLens()
                         ? FillIndexedCalibParam(lens, listed, recipe.calibrationIndex)
                         : FillDefaultCalibParam(lens, listed);
  if (!known) throw std::invalid_argument("the lens has no default calibration");
  lens.PIX_input_width = recipe.width;
  lens.PIX_input_height = recipe.height;
  lens.AOV_input_width = kSensorWidth;
  // Keeps the pixels square: a picture of 4096x2048 covers a height of 18,000,000 nanometres.
  lens.AOV_input_height = std::round(kSensorWidth * recipe.height / recipe.width);
  return lens;
}

// What the factory measured on this copy of the lens. It is far enough from the defaults for a
// reader that overlooks the maker note to show it, even at 640x360.
void AddFactoryMeasurements(OPTRA_T& lens) {
  // Centres are in nanometres and angles in millidegrees. At a width of 640 a pixel is 56,250
  // nanometres, so 40,000 shifts the circle by about 0.7 pixels.
  lens.left_eye_x0 = 40'000;
  lens.left_eye_y0 = -55'000;
  lens.right_eye_x0 = -30'000;
  lens.right_eye_y0 = 45'000;
  lens.left_eye_lambda = 150;
  lens.left_eye_psi = -220;
  lens.left_eye_roll = 300;
  lens.right_eye_lambda = -120;
  lens.right_eye_psi = 260;
  lens.right_eye_roll = -250;
  lens.left_eye_magnify_v = 16370;
  lens.left_eye_magnify_h = 16360;
  lens.right_eye_magnify_v = 16395;
  lens.right_eye_magnify_h = 16405;
}

// The level sensor reports tenths of a degree from 0 to 3599.
double SensorAngle(double degrees) { return std::fmod(std::round(degrees * 10) + 3600, 3600); }

}  // namespace

OPTRA_T RecordedCalibration(const Recipe& recipe) {
  OPTRA_T lens = DefaultCalibration(recipe);
  if (recipe.factoryCalibration) {
    AddFactoryMeasurements(lens);
    // Negative angles wrap around: -1.5 degrees is stored as 3585.
    lens.camera_psi = SensorAngle(recipe.tilt);
    lens.camera_roll = SensorAngle(recipe.roll);
  }
  return lens;
}

OPTRA_T TrueCalibration(const Recipe& recipe) {
  OPTRA_T lens = RecordedCalibration(recipe);
  // Nanometres per pixel. The recipe gives eye errors in pixels and degrees, the record wants
  // nanometres and millidegrees: at a width of 4096, 2 pixels add about 17,578. The errors are
  // added, so factory measurements stay in force.
  const double pitch = kSensorWidth / recipe.width;
  lens.left_eye_x0 += recipe.left.x * pitch;
  lens.left_eye_y0 += recipe.left.y * pitch;
  lens.left_eye_lambda += recipe.left.pan * kMillidegrees;
  lens.left_eye_psi += recipe.left.tilt * kMillidegrees;
  lens.left_eye_roll += recipe.left.roll * kMillidegrees;
  lens.right_eye_x0 += recipe.right.x * pitch;
  lens.right_eye_y0 += recipe.right.y * pitch;
  lens.right_eye_lambda += recipe.right.pan * kMillidegrees;
  lens.right_eye_psi += recipe.right.tilt * kMillidegrees;
  lens.right_eye_roll += recipe.right.roll * kMillidegrees;
  return lens;
}

FisheyeLens::FisheyeLens(const OPTRA_T& c, Eye eye)
    : m_distortion{c.distortion_coeff1, c.distortion_coeff2, c.distortion_coeff3,
                   c.distortion_coeff4, c.distortion_coeff5, c.distortion_coeff6},
      m_halfAngleOfView(Radians(c.FOV / kMillidegrees) / 2) {
  const auto own = [eye](double left, double right) { return eye == Eye::kLeft ? left : right; };
  const double pitch = c.AOV_input_width / c.PIX_input_width;
  const double x =
      own(c.left_img_c_center_X + c.left_eye_x0, c.right_img_c_center_X + c.right_eye_x0);
  const double y =
      own(c.left_img_c_center_Y + c.left_eye_y0, c.right_img_c_center_Y + c.right_eye_y0);
  // Offsets count from the middle of the sensor with y upwards, but picture rows count downwards,
  // hence the minus.
  m_centre = Vec2{c.AOV_input_width / 2 + x, c.AOV_input_height / 2 - y} * (1 / pitch);

  // The "v" magnification scales columns and the "h" one rows.
  const double radius90 = c.img_c_diameter / 2 / pitch * (kPi / 2) / m_halfAngleOfView;
  // The circle's radius belongs to half the angle of view and is rescaled to 90 degrees, where
  // RadiusAt answers 1 without distortion. A radius of 1000 pixels at 95 degrees gives about 947.
  m_scale = Vec2{own(c.left_eye_magnify_v, c.right_eye_magnify_v),
                 own(c.left_eye_magnify_h, c.right_eye_magnify_h)} *
            (radius90 / kUnitMagnification);

  const auto about = [&](Vec3 axis, double left, double right) {
    return Rotation::About(axis, Radians(own(left, right) / kMillidegrees));
  };
  // The rightmost turn comes first: pan, then tilt, then roll. Another order would give another
  // rotation.
  m_rotation = about({0, 0, 1}, c.left_eye_roll, c.right_eye_roll) *
               about({1, 0, 0}, c.left_eye_psi, c.right_eye_psi) *
               about({0, 1, 0}, c.left_eye_lambda, c.right_eye_lambda);
  // Reads the half angle and the distortion, so both must be set by now. It appends to the table
  // and must run only once.
  TabulateSights();
}

// The coefficients are percentages, the first multiplied by the radius, the second by its square,
// and so on. At 45 degrees the radius is 0.5; a first coefficient of 2 and no others add 1
// percent, which makes 0.505.
double FisheyeLens::RadiusAt(double offAxis) const {
  const double radius = offAxis / (kPi / 2);
  double percent = 0;
  for (size_t i = m_distortion.size(); i-- > 0;) percent = (percent + m_distortion[i]) * radius;
  return radius * (1 + percent / 100);
}

void FisheyeLens::TabulateSights() {
  constexpr int kSteps = 4096;  // Straight lines between them are true to 1e-7 radians.
  // The polynomial means nothing far beyond the angle of view.
  m_stepsPerRadius = kSteps / RadiusAt(m_halfAngleOfView + Radians(4));
  // Solves RadiusAt(offAxis) = step / m_stepsPerRadius by repeated correction. The angle is kept
  // from step to step, so each search starts close to its answer.
  double offAxis = 0;
  for (int step = 0; step <= kSteps; ++step) {
    // Each round leaves a small share of the error, for the distortion is slight.
    for (int round = 0; round < 8; ++round)
      offAxis += (step / m_stepsPerRadius - RadiusAt(offAxis)) * (kPi / 2);
    m_sights.push_back({{std::sin(offAxis), 0, -std::cos(offAxis)}, offAxis});
  }
}

Vec2 FisheyeLens::Project(Vec3 direction) const {
  const Vec3 seen = m_rotation.Apply(direction);
  const double across = Length(Vec2{seen.x, seen.y});
  if (across == 0) return m_centre;
  // The angle passes 90 degrees once z turns positive, so lenses that see more than a half sphere
  // work too.
  const double stretch = RadiusAt(std::atan2(across, -seen.z)) / across;
  return m_centre + Vec2{seen.x * m_scale.x, -seen.y * m_scale.y} * stretch;
}

FisheyeLens::Sight FisheyeLens::Unproject(Vec2 point) const {
  const Vec2 offset = {(point.x - m_centre.x) / m_scale.x, (m_centre.y - point.y) / m_scale.y};
  const double radius = Length(offset);
  // Stops just short of the last entry, because the interpolation also reads the next one: of 4097
  // entries the highest position is 4095.999, which uses 4095 and 4096.
  const double steps =
      std::min(radius * m_stepsPerRadius, static_cast<double>(m_sights.size()) - 1.001);
  const Sight* const near = &m_sights[static_cast<size_t>(steps)];
  const double share = steps - static_cast<int>(steps);
  const Vec3 along = near[0].direction * (1 - share) + near[1].direction * share;
  // The table knows only the +x direction, so its sideways part is turned towards the point. At
  // the centre there is no such direction, and the test avoids dividing by zero.
  const Vec2 across = offset * (radius > 0 ? along.x / radius : 0);
  return {m_rotation.Undo({across.x, across.y, along.z}),
          near[0].offAxis * (1 - share) + near[1].offAxis * share};
}

}  // namespace vyr::clip_maker
