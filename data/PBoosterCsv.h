#pragma once

#include <array>
#include <map>
#include <string_view>

#include "data/PBooster.h"
#include "data/PCsvField.h"

// The booster table "Csv/Booster": one row per booster, filed under its item type, the number after
// the "-" of its template name ("Booster-3" is Cross).
class PBoosterCsv : public PTableCsv {
 public:
  using Field = PCsvField<PBooster>;
  static constexpr std::array<Field, 10> kFields = {{
      {"item", &PBooster::templateName},
      {"itemQty", &PBooster::count},
      {"berryQty", &PBooster::price},
      {"itemDesc", &PBooster::desc, Field::LanguageText},
      {"name", &PBooster::name},
      {"itemDesc_en", &PBooster::descEn, Field::LanguageText},
      {"itemDesc_jp", &PBooster::descJp, Field::LanguageText},
      {"itemDesc_cn", &PBooster::descCn, Field::LanguageText},
      {"itemDesc_br", &PBooster::descBr, Field::LanguageText},
      {"itemDesc_thai", &PBooster::descThai, Field::LanguageText},
  }};

  PBoosterCsv();

  std::map<int, PBooster> m_hashList;

  // The row of the booster type; none when the table has none.
  const PBooster* Get(int type) const;

  // The item type a template name files its row under: the number after its first "-".
  static int KeyOf(std::string_view templateName);

  std::vector<PCsvColumn> Columns() const override { return PColumnsOf<PBooster>(kFields); }
};
