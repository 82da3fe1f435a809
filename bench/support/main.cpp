#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/environment.h"

namespace {

// Debian builds Google Benchmark without NDEBUG, so its context warns of a debug build. That
// concerns only the library's own checks: what it times is compiled here, with optimisation.
class WithoutDebugWarning final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override {
    std::ostringstream text;
    m_display.SetErrorStream(&text);
    const bool proceed = m_display.ReportContext(context);
    m_display.SetErrorStream(&GetErrorStream());

    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with(kWarning)) GetErrorStream() << line << '\n';
    }
    return proceed;
  }
  void ReportRuns(const std::vector<Run>& runs) override { m_display.ReportRuns(runs); }
  void Finalize() override { m_display.Finalize(); }

 private:
  static constexpr char kWarning[] = "***WARNING*** Library was built as DEBUG";

  // The reporter that --benchmark_format chooses; the library keeps it.
  benchmark::BenchmarkReporter& m_display = *benchmark::CreateDefaultDisplayReporter();
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  const vyr::test::Sandbox sandbox;
  WithoutDebugWarning reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
