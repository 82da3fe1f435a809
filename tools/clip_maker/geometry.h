// Space has x to the right and y up; a level camera stands at the origin and looks along -z.
// Lengths are metres.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vyr::clip_maker {

inline constexpr double kPi = std::numbers::pi;
constexpr double Radians(double degrees) { return degrees * kPi / 180; }
constexpr double Degrees(double radians) { return radians * 180 / kPi; }

struct Vec2 {
  double x = 0;
  double y = 0;
};

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalised(Vec3 a) { return a * (1 / Length(a)); }

// A rotation, held as what it makes of the three axes.
struct Rotation {
  Vec3 x = {1, 0, 0};
  Vec3 y = {0, 1, 0};
  Vec3 z = {0, 0, 1};

  // Anticlockwise, seen from the tip of the unit vector `axis`.
  static Rotation About(Vec3 axis, double radians) {
    const double cosine = std::cos(radians);
    const auto turn = [&](Vec3 v) {
      return v * cosine + Cross(axis, v) * std::sin(radians) + axis * (Dot(axis, v) * (1 - cosine));
    };
    return {turn({1, 0, 0}), turn({0, 1, 0}), turn({0, 0, 1})};
  }

  constexpr Vec3 Apply(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr Vec3 Undo(Vec3 v) const { return {Dot(x, v), Dot(y, v), Dot(z, v)}; }
};

// First `b`, then `a`.
constexpr Rotation operator*(const Rotation& a, const Rotation& b) {
  return {a.Apply(b.x), a.Apply(b.y), a.Apply(b.z)};
}

struct Ray {
  Vec3 origin;
  Vec3 direction;  // Of length 1.
};

struct Sphere {
  Vec3 centre;
  double radius = 0;
};

// All rays from one origin that stay within `halfAngle` radians of an axis.
struct Cone {
  Ray axis;
  double halfAngle = 0;

  // May answer true for a near miss.
  bool Touches(const Sphere& sphere) const {
    const Vec3 toCentre = sphere.centre - axis.origin;
    const double along = std::max(Dot(toCentre, axis.direction), 0.0);
    const double reach = sphere.radius + (Length(toCentre) + sphere.radius) * halfAngle;
    return Dot(toCentre, toCentre) - along * along <= reach * reach;
  }
};

// A direction as an equirectangular picture shows it: degrees to the right of straight ahead, and
// above the horizon.
struct Bearing {
  double longitude = 0;
  double latitude = 0;
};

inline Bearing BearingOf(Vec3 v) {
  return {Degrees(std::atan2(v.x, -v.z)), Degrees(std::atan2(v.y, Length(Vec2{v.x, v.z})))};
}

inline Vec3 DirectionOf(Bearing bearing) {
  const double longitude = Radians(bearing.longitude);
  const double latitude = Radians(bearing.latitude);
  return {std::sin(longitude) * std::cos(latitude), std::sin(latitude),
          -std::cos(longitude) * std::cos(latitude)};
}

}  // namespace vyr::clip_maker
