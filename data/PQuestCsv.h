#pragma once

#include <array>

#include "data/PListCsv.h"
#include "data/PQuest.h"

// A quest table: one quest per row in file order. The game ships one per language, all with the
// same columns and quests; they differ only in their texts and resource paths.
class PQuestCsv : public PListCsv<PQuest> {
 public:
  using Field = PCsvField<PQuest>;
  static constexpr std::array<Field, 8> kFields = {{
      {"seq", &PQuest::seq},
      {"type", &PQuest::type},
      {"sub_type", &PQuest::subType},
      {"desc", &PQuest::desc},
      {"count", &PQuest::count},
      {"clover", &PQuest::clover},
      {"lv", &PQuest::lv},
      {"message", &PQuest::fmt, Field::LanguageText},
  }};

  PQuestCsv() : PListCsv(kFields) {}
};

// The language variants read the same way.
using PQuestCsvJP = PQuestCsv;
using PQuestCsvCN = PQuestCsv;
using PQuestCsvBR = PQuestCsv;
using PQuestCsvTHAI = PQuestCsv;
using PQuestCsvGerman = PQuestCsv;
using PQuestCsvFR = PQuestCsv;
using PQuestCsvEN = PQuestCsv;
