#include "optra/projection/x86/project_run_avx2.h"

#include <immintrin.h>

namespace vyr {
namespace {

// Local to this file, and with it everything instantiated from it.
struct Avx2Lanes {
  using Real = double __attribute__((vector_size(32)));
  static constexpr int kCount = 4;

  static Real Sqrt(Real value) { return _mm256_sqrt_pd(value); }
  static Real Load(const double* from) { return _mm256_loadu_pd(from); }
  static void Store(float* to, Real value) { _mm_storeu_ps(to, _mm256_cvtpd_ps(value)); }
};

}  // namespace

void ProjectRun_AVX2(const EyeOptics& eye, const DirectionRun& run, PointRow points) {
  FisheyeProjection<Avx2Lanes>::ProjectRun(eye, run, points);
}

}  // namespace vyr
