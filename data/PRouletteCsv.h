#pragma once

#include <array>

#include "data/PChanceCsv.h"
#include "data/PRoulette.h"

// The roulette table "Csv/Roulette": one row per slot of the wheel. A draw is rounded to a whole
// number and falls back to the first slot.
class PRouletteCsv : public PChanceCsv<PRoulette> {
 public:
  using Field = PCsvField<PRoulette>;
  static constexpr std::array<Field, 12> kFields = {{
      {"Goods", &PRoulette::desc},
      {"Qty", &PRoulette::count},
      {"Prob", &PRoulette::ratio},
      {"Ani", &PRoulette::ani},
      {"KR", &PRoulette::kr, Field::LanguageText},
      {"EN", &PRoulette::en, Field::LanguageText},
      {"JP", &PRoulette::jp, Field::LanguageText},
      {"CN", &PRoulette::cn, Field::LanguageText},
      {"BR", &PRoulette::br, Field::LanguageText},
      {"THAI", &PRoulette::thai, Field::LanguageText},
      {"GERMAN", &PRoulette::german, Field::LanguageText},
      {"FRENCH", &PRoulette::french, Field::LanguageText},
  }};
  static constexpr PWeightedRowPick kPick{PWeightedRowPick::Whole, PWeightedRowPick::FirstRow};

  PRouletteCsv() : PChanceCsv(kFields, kPick) {}

  // The slot of the number; none outside the wheel.
  const PRoulette* GetViaSeq(int seq) const { return Get(seq); }

 protected:
  void OnRead(PRoulette& record) override;
};
