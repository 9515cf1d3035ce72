/*
 * Counts in whole hundredths, so repeated steps gather no rounding error.
 */
#include "puzzle/PChestnutBar.h"

#include <cmath>

#include "data/PConfig.h"

int PChestnutBar::Steps(int r, int nGrade) {
  const float point = static_cast<float>(r * nGrade) / PConfig::INIT_GOALPOINT * kFull;
  return static_cast<int>(std::nearbyint(point));
}

// From 0.98 with 4 steps the bar goes 99, 100, 1, 2 and pays one chestnut. Ending exactly on 100
// pays nothing yet.
PChestnutBar::Fill PChestnutBar::Run(float nutPoint, int nSteps) {
  Fill fill;
  fill.nStart = static_cast<int>(std::nearbyint(nutPoint * kFull));
  fill.nSteps = nSteps > 0 ? nSteps : 0;
  fill.nEnd = fill.nStart;
  for (int i = 0; i < fill.nSteps; ++i) {
    if (fill.nEnd >= kFull) {
      ++fill.nChestnuts;
    }
    fill.nEnd = Step(fill.nEnd);
  }
  return fill;
}
