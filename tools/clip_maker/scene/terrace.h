// What stands in the scene: a tiled terrace under a pergola, with things on it from one to twelve
// metres away, a town across the lake and balloons in the sky.
#pragma once

#include <vector>

#include "tools/clip_maker/scene/solid.h"

namespace vyr::clip_maker {

// The last is the only one that moves: a ball that rolls to and fro on the floor.
std::vector<Solid> SolidsAt(int frame);

}  // namespace vyr::clip_maker
