#include <benchmark/benchmark.h>

#include "tests/support/environment.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  const vyr::test::Sandbox sandbox;
  benchmark::RunSpecifiedBenchmarks();
}
