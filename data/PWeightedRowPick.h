#pragma once

#include <vector>

// The chance draw of a table whose chance column is kept as running totals: a draw r from 0 to
// 100 (both ends possible), rounded by the table's rule, picks the first row whose running total
// is at least r; a draw above the last total picks the table's fallback row.
struct PWeightedRowPick {
  enum E_ROUNDING {
    None,
    Whole,  // to the nearest whole number, halves to even
    Tenth,  // to one decimal, halves to even
  };
  enum E_FALLBACK { FirstRow, LastRow };

  E_ROUNDING rounding;
  E_FALLBACK fallback;

  // A draw from the game's random source, 0 to 100 with both ends possible.
  static float Draw();
  float Round(float r) const;

  // The row the draw r picks; none from an empty table.
  template <class Record>
  const Record* Pick(const std::vector<Record>& rows, float r) const {
    if (rows.empty()) {
      return nullptr;
    }
    const float rounded = Round(r);
    for (const Record& row : rows) {
      if (row.ratio.value() >= rounded) {
        return &row;
      }
    }
    return fallback == FirstRow ? &rows.front() : &rows.back();
  }
};
