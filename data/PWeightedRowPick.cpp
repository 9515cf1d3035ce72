#include "data/PWeightedRowPick.h"

#include <cmath>

#include "platform/GameRandom.h"

float PWeightedRowPick::Draw() {
  return platform::GameRandom().Range(0.0f, 100.0f);
}

float PWeightedRowPick::Round(float r) const {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  switch (rounding) {
    case Whole:
      return static_cast<float>(std::nearbyint(static_cast<double>(r)));
    case Tenth:
      return static_cast<float>(std::nearbyint(static_cast<double>(r) * 10.0) / 10.0);
    case None:
      break;
  }
  return r;
}
