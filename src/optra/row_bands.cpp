#include "optra/row_bands.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace vyr {
namespace {

// Rows taken at a time: few enough to finish together, enough to share the source lines they read.
constexpr int kStripRows = 16;

// Its items are the bands, one for each worker.
class MyTask final : public MyThreadTask {
 public:
  MyTask(int bandCount, int rowCount, const RowRangeFunction& function)
      : m_bands(bandCount), m_function(function) {
    const int bandRows = rowCount / bandCount;
    for (int i = 0; i < bandCount; ++i) {
      m_bands[i].next = bandRows * i;
      m_bands[i].end = i == bandCount - 1 ? rowCount : bandRows * (i + 1);
    }
  }

  uint32_t GetTotal() const override { return static_cast<uint32_t>(m_bands.size()); }
  uint32_t GetChunkSize(uint32_t) const override { return 1; }

  void Run(int32_t ownBand, int32_t) override {
    for (size_t i = 0; i < m_bands.size(); ++i) Finish(m_bands[(ownBand + i) % m_bands.size()]);
  }

 private:
  struct Band {
    std::atomic<int> next;
    int end = 0;
  };

  void Finish(Band& band) const {
    for (int first; (first = band.next.fetch_add(kStripRows)) < band.end;) {
      m_function(first, std::min(first + kStripRows, band.end));
    }
  }

  std::vector<Band> m_bands;
  const RowRangeFunction& m_function;
};

}  // namespace

void RunInBands(KroQueueThread& pool, int rowCount, const RowRangeFunction& function) {
  const int workers = static_cast<int>(pool.GetActiveThreadCount());
  if (workers == 1) return function(0, rowCount);
  pool.Run(MyTask(workers, rowCount, function));
}

}  // namespace vyr
