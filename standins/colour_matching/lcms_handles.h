/*
 * Gives Little CMS objects unique owners, each of which calls the matching release function when
 * it goes out of scope.
 */
#pragma once

#include <lcms2.h>

#include <memory>

namespace vyr::colour_matching {

template <auto kRelease>
struct Releaser {
  void operator()(auto* object) const { kRelease(object); }
};

using Profile = std::unique_ptr<void, Releaser<cmsCloseProfile>>;
using ToneCurve = std::unique_ptr<cmsToneCurve, Releaser<cmsFreeToneCurve>>;
using LocalisedText = std::unique_ptr<cmsMLU, Releaser<cmsMLUfree>>;

}  // namespace vyr::colour_matching
