// How the engine spreads the rows of a picture over a pool's workers.
#pragma once

#include <functional>

#include "foundation/worker_pool.h"

namespace vyr {

// Works on the rows [first, end). Called for disjoint ranges at once.
using RowRangeFunction = std::function<void(int first, int end)>;

// Covers the rows [0, rowCount) and returns when all are done. Each active worker starts on a band
// of its own and then helps with the others', because rows differ in cost and other threads compete
// for the cores. With one active worker the caller does all rows in one call.
void RunInBands(KroQueueThread& pool, int rowCount, const RowRangeFunction& function);

}  // namespace vyr
