/*
 * Binds the gift table's column names to PDailyGift members and hands that list, together with the
 * draw rule, to PChanceCsv. OnRead then supplies the values that no column holds.
 */
#pragma once

#include <array>

#include "data/PChanceCsv.h"
#include "data/PDailyGift.h"

// The daily gift table "Csv/DailyGift": one row per possible gift. A draw is not rounded and falls
// back to the last gift.
class PDailyGiftCsv : public PChanceCsv<PDailyGift> {
 public:
  using Field = PCsvField<PDailyGift>;
  // No column fills seq or itemType; OnRead sets both.
  static constexpr std::array<Field, 13> kFields = {{
      {"desc", &PDailyGift::desc, Field::LanguageText},
      {"descEn", &PDailyGift::descEn, Field::LanguageText},
      {"descJp", &PDailyGift::descJp, Field::LanguageText},
      {"descCn", &PDailyGift::descCn, Field::LanguageText},
      {"descBr", &PDailyGift::descBr, Field::LanguageText},
      {"descThai", &PDailyGift::descThai, Field::LanguageText},
      {"descGerman", &PDailyGift::descGerman, Field::LanguageText},
      {"descFrench", &PDailyGift::descFrench, Field::LanguageText},
      {"item", &PDailyGift::templateName},
      {"itemQty", &PDailyGift::count},
      {"percentage", &PDailyGift::ratio},
      {"clover", &PDailyGift::clover},
      {"remainTime", &PDailyGift::remainTime},
  }};
  static constexpr PWeightedRowPick kPick{PWeightedRowPick::None, PWeightedRowPick::LastRow};

  PDailyGiftCsv() : PChanceCsv(kFields, kPick) {}

 protected:
  // Has to run after the columns are read, because the item type is looked up from templateName.
  void OnRead(PDailyGift& record) override;
};
