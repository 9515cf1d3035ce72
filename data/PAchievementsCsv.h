#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/PCsvField.h"
#include "framework/GCryptValue.h"

// The achievements table "Csv/Achievements": the targets of each achievement kind, in file order.
class PAchievementsCsv : public PTableCsv {
 public:
  enum E_TYPE : int { StageClear = 0, Flower = 1, Lap = 2, Quest = 3, Total = 4 };

  struct S_Data {
    GCryptValue<int> nTarget;              // target count
    GCryptValue<std::string> strGlobalID;  // global id text of the achievement
  };

  using Field = PCsvField<S_Data>;
  static constexpr std::string_view kType = "type";  // the kind, the map key
  static constexpr std::array<Field, 2> kFields = {{
      {"target", &S_Data::nTarget},
      {"gid", &S_Data::strGlobalID},
  }};

  PAchievementsCsv();

  std::map<E_TYPE, std::vector<S_Data>> m_hashList;

  // The entries of the kind; none when the kind has no row.
  const std::vector<S_Data>* GetData(E_TYPE type) const;

  std::vector<PCsvColumn> Columns() const override;
};
