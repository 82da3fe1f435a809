// Which vector instructions the engine uses in this process.
#pragma once

namespace vyr {

enum class ESimdLevel { kScalar, kSse41, kAvx2 };

// The widest set that the processor has and the user's registry switches leave on.
ESimdLevel DetectOptraSimdLevel();

// Makes that the process's level. Only the first call counts.
void InitOptraSIMD();

// Scalar before InitOptraSIMD.
ESimdLevel GetOptraSimdLevel();

}  // namespace vyr
