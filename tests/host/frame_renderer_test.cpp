/*
 * Checks when the renderer has the engine build a new transform map and how many worker threads it
 * wakes. The engine is replaced by one that counts the builds and touches no pixels, which is why
 * the tests can render from and to null. BuildsNeeded renders the same request twice: 0 means the
 * present map still served, 1 that it was built and then reused, and 2 that no build lasted.
 */
#include "host/clip/frame_renderer.h"

#include <gmock/gmock.h>

#include "foundation/host_environment.h"
#include "optra/optra_impl.h"

namespace vyr::test {
namespace {

// Counts the map builds and renders nothing.
struct CountingEngine : KroOptraImpl {
  CountingEngine() : KroOptraImpl(ClipOptics(), GetWorkerCount(), GetWorkerCount()) {}

  bool PrepareTransform() override {
    ++builds;
    return buildsSucceed;
  }
  bool TransformImageWithMap(const void*, void*, ELayout, int64_t) override { return true; }
  bool TransformImage(const void*, void*, int, int, int) override { return true; }

  int builds = 0;
  bool buildsSucceed = true;
};

ClipDescription Movie() {
  ClipDescription clip;
  clip.kind = ClipKind::kMovie;
  clip.sourceFourCC = kYuy2Pixels;
  return clip;
}

class FrameRendererTest : public testing::Test {
 protected:
  // Renders the request twice.
  int BuildsNeeded() {
    m_engine.builds = 0;
    for (int time = 0; time < 2; ++time) {
      EXPECT_EQ(m_renderer->Render(nullptr, m_settings, m_request), m_engine.buildsSucceed);
    }
    return m_engine.builds;
  }

  // The engine must stand before the renderer, which is created with it and destroyed first.
  CountingEngine m_engine;
  std::unique_ptr<FrameRenderer> m_renderer = FrameRenderer::Create(m_engine, Movie());
  AppliedSettings m_settings;
  FrameRequest m_request = {.size = {1920, 960}, .rowBytes = 3840};
};

TEST_F(FrameRendererTest, BuildsAMapOnceForEachChangeAndAgainAfterAFailure) {
  EXPECT_EQ(BuildsNeeded(), 1);
  m_request.frameIndex = 1;
  m_request.kindB = 5;
  EXPECT_EQ(BuildsNeeded(), 0);
  // The picture stays the same and only the distance between its rows grows, yet that is enough to
  // need another map.
  m_request.rowBytes += 64;
  EXPECT_EQ(BuildsNeeded(), 1);
  m_settings.record.calibration.valid = 1;
  EXPECT_EQ(BuildsNeeded(), 1);

  m_request.kindB = 2;
  EXPECT_EQ(BuildsNeeded(), 0) << "rendered directly";
  m_request.kindA = 4;
  EXPECT_EQ(BuildsNeeded(), 1);

  m_settings.record.roll = 1;
  m_engine.buildsSucceed = false;
  EXPECT_EQ(BuildsNeeded(), 2);
  // These are the settings of the last map that was built, but the failed builds in between have
  // made it unusable.
  m_settings.record.roll = 0;
  m_engine.buildsSucceed = true;
  EXPECT_EQ(BuildsNeeded(), 1);
}

TEST_F(FrameRendererTest, WakesNoMoreWorkersThanTheFrameIsWorth) {
  BuildsNeeded();
  // 1920 x 960 is 1,843,200 pixels, about 9,000 for each of 204 workers. The 7,200 pixels of the
  // second size are less than one such share, and one worker remains.
  EXPECT_EQ(m_engine.GetActiveThreadCount(), std::min(204u, GetWorkerCount()));
  m_request.size = {120, 60};
  BuildsNeeded();
  EXPECT_EQ(m_engine.GetActiveThreadCount(), 1u);
}

}  // namespace
}  // namespace vyr::test
