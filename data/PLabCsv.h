/*
 * Binds the recipe table's column names to PLab members. The base class appends one record per
 * row, so a recipe's index in list is its node number as long as the table is parsed only once.
 */
#pragma once

#include <array>

#include "data/PLab.h"
#include "data/PListCsv.h"

// The laboratory table "Csv/Lab": one recipe per node, in node order.
class PLabCsv : public PListCsv<PLab> {
 public:
  using Field = PCsvField<PLab>;
  static constexpr std::array<Field, 14> kFields = {{
      {"prefab", &PLab::templateName},
      {"desc", &PLab::desc, Field::LanguageText},
      {"count", &PLab::count},
      {"min", &PLab::min},
      {"clover", &PLab::clover},
      {"lv", &PLab::lv},
      {"percentage", &PLab::ratio},
      {"descEn", &PLab::descEn, Field::LanguageText},
      {"descJp", &PLab::descJp, Field::LanguageText},
      {"descCn", &PLab::descCn, Field::LanguageText},
      {"descBr", &PLab::descBr, Field::LanguageText},
      {"descThai", &PLab::descThai, Field::LanguageText},
      {"descGerman", &PLab::descGerman, Field::LanguageText},
      {"descFrench", &PLab::descFrench, Field::LanguageText},
  }};

  // The base keeps a span, not a copy, so the field list must outlive the table; the static
  // kFields does.
  PLabCsv() : PListCsv(kFields) {}
};
