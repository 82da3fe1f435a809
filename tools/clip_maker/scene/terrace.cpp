/*
 * Builds the list of solids that make up the scene at a frame, beginning with the floor slab. The
 * helpers append to one shared list, and most place their solids through Standing, which takes the
 * middle of the underside, so heights can be stacked up from kFloor. Only RollingBall depends on
 * the frame. It has to be appended last, because the header promises that the last solid is the
 * one that moves.
 */
#include "tools/clip_maker/scene/terrace.h"

#include "tools/clip_maker/scene/slate.h"

namespace vyr::clip_maker {
namespace {

using enum Material;
using enum Shape;
using Solids = std::vector<Solid>;

constexpr double kFloor = -1.5;
constexpr Vec3 kUp = {0, 1, 0};

constexpr Colour kTerracotta = {0.62, 0.25, 0.13};
constexpr Colour kLimestone = {0.86, 0.79, 0.66};
constexpr Colour kOak = {0.40, 0.20, 0.08};
constexpr Colour kPine = {0.72, 0.46, 0.19};
constexpr Colour kLaurel = {0.08, 0.26, 0.04};

// A solid whose underside has its middle at `foot`.
Solid Standing(Shape shape, Vec3 foot, Vec3 halfSize, Material material, Colour tint,
               double turnDegrees = 0) {
  // The centre lies half the height above the foot: a cube of half size 0.36 on the floor at -1.5
  // has its centre at -1.14. A ball needs its radius in y as well, or it would not rest on its
  // foot.
  return {shape,    foot + kUp * halfSize.y,
          halfSize, material,
          tint,     Rotation::About(kUp, Radians(turnDegrees))};
}

Vec3 Cube(double half) { return {half, half, half}; }

void AddPergola(Solids& solids) {
  constexpr double kHalfSpan = 4;
  constexpr double kTop = 2.5;
  // Half of the 4 metres between floor and kTop, so a shaft ends just where the long beams begin.
  constexpr Vec3 kShaft = {0.2, (kTop - kFloor) / 2, 0.2};
  for (const double z : {-0.9, -4.2, -7.5}) {
    for (const double x : {-kHalfSpan, kHalfSpan}) {
      solids.push_back(Standing(kColumn, {x, kFloor, z}, kShaft, kStone, kLimestone));
      for (const double y : {kFloor, kTop - 0.18}) {
        solids.push_back(Standing(kBox, {x, y, z}, {0.3, 0.1, 0.3}, kStone, kLimestone));
      }
    }
    // The long beams are 0.28 high and reach from 2.5 to 2.78; the cross beams start at that
    // height and lie on them.
    solids.push_back(
        Standing(kBox, {0, kTop + 0.28, z}, {kHalfSpan + 0.7, 0.11, 0.09}, kPlanks, kOak));
  }
  for (const double x : {-kHalfSpan, kHalfSpan}) {
    // The quarter turn lays the long side along z, from -8.3 to 1.5, which spans all three pairs
    // of columns.
    solids.push_back(Standing(kBox, {x, kTop, -3.4}, {4.9, 0.14, 0.13}, kPlanks, kOak, 90));
  }
}

// All sizes grow with `crown`, the radius of the leaves. The trunk is 2.2 crowns high and the
// leaves begin at 1.9, so the trunk always ends inside them and no gap shows.
void AddTree(Solids& solids, double x, double z, double crown) {
  solids.push_back(Standing(kColumn, {x, kFloor, z}, Cube(0.45 * crown), kStone, kTerracotta));
  solids.push_back(Standing(kColumn, {x, kFloor, z}, Vec3{0.08, 1.1, 0.08} * crown, kStone, kOak));
  solids.push_back(Standing(kBall, {x, kFloor + 1.9 * crown, z}, Cube(crown), kLeaves, kLaurel));
}

void AddFurniture(Solids& solids) {
  // The slate's face lies just in front of its frame.
  const Vec3 frame = {kSlateHalfSize.x + 0.06, kSlateHalfSize.y + 0.06, 0.04};
  solids.push_back({kBox, kSlateCentre - Vec3{0, 0, frame.z + 0.001}, frame, kPlanks, kOak});
  for (const double x : {-0.7, 0.7}) {
    // The feet are 0.16 high and end at -1.34, which is the underside of the frame: -0.78 - 0.56.
    solids.push_back(
        Standing(kBox, {x, kFloor, kSlateCentre.z - 0.05}, {0.05, 0.08, 0.25}, kPlanks, kOak));
  }

  solids.push_back(Standing(kBox, {-1.75, kFloor, -1.65}, Cube(0.36), kPlanks, kPine, 20));
  // Stands on the crate before it, whose top is twice 0.36 above the floor; a new size there needs
  // a new height here.
  solids.push_back(
      Standing(kBox, {-1.72, kFloor + 0.72, -1.68}, Cube(0.23), kPlanks, {0.10, 0.36, 0.42}, 52));
  solids.push_back(
      Standing(kBox, {-1.9, kFloor, -0.6}, Cube(0.29), kPlanks, {0.60, 0.11, 0.07}, -12));

  solids.push_back(Standing(kColumn, {1.6, kFloor, -1.55}, {0.16, 0.42, 0.16}, kStone, kLimestone));
  // The pedestal is 0.84 high, so the globe sinks 0.02 into it and does not touch it at a mere
  // point.
  Solid globe =
      Standing(kBall, {1.6, kFloor + 0.82, -1.55}, Cube(0.36), kGlobe, {0.03, 0.20, 0.55});
  // Standing turns only about the vertical, so the tilt is set afterwards. It leaves the globe's
  // centre where it was.
  globe.turn = Rotation::About({0, 0, 1}, Radians(23));
  solids.push_back(globe);

  AddTree(solids, -2.9, -5.6, 0.6);
  AddTree(solids, 3.0, -6.0, 0.55);
  AddTree(solids, 5.6, -2.6, 0.9);
  AddTree(solids, -6.0, -2.9, 1.0);
}

void AddTown(Solids& solids) {
  struct Tower {
    double longitude, distance, halfWidth, height;
    Colour tint;
  };
  constexpr Tower kTowers[] = {
      {-86, 48, 5, 19, {0.80, 0.55, 0.38}}, {-71, 70, 5, 36, {0.85, 0.82, 0.75}},
      {-53, 75, 5, 24, {0.70, 0.33, 0.22}}, {-37, 95, 5, 15, {0.88, 0.72, 0.45}},
      {36, 100, 5, 21, {0.85, 0.80, 0.72}}, {52, 72, 4, 31, {0.55, 0.62, 0.70}},
      {72, 64, 5, 26, {0.88, 0.68, 0.40}},  {87, 50, 5, 15, {0.72, 0.36, 0.26}},
  };
  for (const Tower& tower : kTowers) {
    const Vec3 foot = DirectionOf({tower.longitude, 0}) * tower.distance + kUp * (kFloor - 1);
    const Vec3 halfSize = {tower.halfWidth, tower.height / 2, tower.halfWidth};
    solids.push_back(Standing(kBox, foot, halfSize, kWindows, tower.tint, 15));
    // The island's radius is 2.2 half widths and a tower's corner is 1.42 from the middle, so the
    // tower stands wholly on it at any turn.
    const Vec3 island = {2.2 * tower.halfWidth, 0.4, 2.2 * tower.halfWidth};
    solids.push_back(Standing(kColumn, foot, island, kLeaves, kLaurel));
  }
}

void AddBalloon(Solids& solids, Bearing bearing, double distance, Colour tint) {
  const Vec3 centre = DirectionOf(bearing) * distance;
  solids.push_back({kBall, centre, Cube(7), kStripes, tint});
  // The smaller ball reaches 8.6 below the centre, 1.6 beyond the large one, and so forms the
  // balloon's neck. The basket begins at 9.4 and hangs free.
  solids.push_back({kBall, centre - kUp * 5.2, Cube(3.4), kStripes, tint});
  solids.push_back({kBox, centre - kUp * 10.2, Cube(0.8), kPlanks, kOak});
}

Solid RollingBall(int frame) {
  constexpr double kRadius = 0.15;
  constexpr double kFramesPerRound = 120;
  // The ball swings 0.9 to either side and is back after 120 frames; at frame 0 it is at about
  // 0.35.
  const double x = 0.9 * std::sin(2 * kPi * frame / kFramesPerRound + 0.4);
  Solid ball = Standing(kBall, {x, kFloor, -1.6}, Cube(kRadius), kStripes, {0.04, 0.25, 0.85});
  // Rolling without slipping turns a ball by the distance over its radius: 0.35 / 0.15 is about
  // 2.3 radians. The axis points along -z so that a move to the right rolls it to the right.
  ball.turn = Rotation::About({0, 0, -1}, x / kRadius);
  return ball;
}

}  // namespace

Solids SolidsAt(int frame) {
  // The slab is 1 metre thick and its centre lies half of that below kFloor, which makes kFloor
  // its upper face.
  Solids solids = {{kBox, {0, kFloor - 0.5, -1}, {8, 0.5, 9}, kTiles, kTerracotta}};
  AddPergola(solids);
  AddFurniture(solids);
  AddTown(solids);
  AddBalloon(solids, {-12, 13}, 110, {0.85, 0.06, 0.04});
  AddBalloon(solids, {15, 26.5}, 130, {0.95, 0.50, 0.02});
  AddBalloon(solids, {-24, 48}, 90, {0.02, 0.45, 0.45});
  AddBalloon(solids, {33, 52}, 150, {0.55, 0.08, 0.50});
  solids.push_back(RollingBall(frame));
  return solids;
}

}  // namespace vyr::clip_maker
