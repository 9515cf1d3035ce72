#pragma once

// The chestnut bar of a level clear while the chestnut exchange is open. The bar is counted in
// whole hundredths of a chestnut: each step adds one; a step that finds the bar full (100) first
// empties it and pays a chestnut.
class PChestnutBar {
 public:
  static constexpr int kFull = 100;

  struct Fill {
    int nStart = 0;      // the bar before, in hundredths
    int nSteps = 0;      // hundredths added
    int nChestnuts = 0;  // chestnuts paid on the way
    int nEnd = 0;        // the bar after, in hundredths
  };

  // The hundredths a clear of the grade adds for a draw r of 3..5: r × grade / 50, in hundredths
  // rounded half to even.
  static int Steps(int r, int nGrade);
  // The bar from nutPoint (rounded to hundredths, half to even) after the steps.
  static Fill Run(float nutPoint, int nSteps);
  // The bar after one step from the bar.
  static int Step(int nBar) { return (nBar >= kFull ? 0 : nBar) + 1; }
};
