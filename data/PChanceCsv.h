#pragma once

#include <span>

#include "data/PListCsv.h"
#include "data/PWeightedRowPick.h"

// A list table with a chance column in percent: each row's ratio holds the running total of the
// column up to it, and GetRandom draws a row by it. The total is never reset, so a second parse
// continues it.
template <class Record>
class PChanceCsv : public PListCsv<Record> {
 public:
  float accRatio = 0.0f;

  // A row drawn from the game's random source; none from an empty table.
  const Record* GetRandom() const { return GetRandom(PWeightedRowPick::Draw()); }
  // The row the draw r (0 to 100) picks.
  const Record* GetRandom(float r) const { return m_pick.Pick(this->list, r); }

 protected:
  PChanceCsv(std::span<const PCsvField<Record>> fields, PWeightedRowPick pick)
      : PListCsv<Record>(fields), m_pick(pick) {}

  // The chance cell read into ratio becomes the running total.
  void OnRead(Record& record) override {
    accRatio += record.ratio.value();
    record.ratio.value(accRatio);
  }

 private:
  PWeightedRowPick m_pick;
};
