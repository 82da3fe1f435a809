#pragma once

#include "clipinfo/optra_record.h"
#include "optra/projection/source_point.h"

namespace vyr::test {

// The six projection models the slow way, pixel by pixel with the library's trigonometry, to hold
// the engine's separated and branch-free form against. The record's geometry must be derived.
SourcePoint TextbookProjection(const OPTRA_T& record, int column, int row);

}  // namespace vyr::test
