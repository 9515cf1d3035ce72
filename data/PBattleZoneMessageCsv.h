#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/PTableCsv.h"

// The battle-zone message table "Csv/BattlezoneMessage": win and defeat messages, one text column
// per language. Each row keeps only the text of the language current when it is parsed, so a later
// change of language does not change the messages.
class PBattleZoneMessageCsv : public PTableCsv {
 public:
  struct S_Text {
    std::string_view language;
    std::string_view column;
  };
  static constexpr std::string_view kResult = "result";  // 0: a defeat message, else a win
  static constexpr std::string_view kFallbackColumn = "descEn";
  static constexpr std::array<S_Text, 8> kTexts = {{
      {"Korean", "desc"},
      {"English", kFallbackColumn},
      {"Japanese", "descJp"},
      {"Chinese", "descCn"},
      {"Portuguese", "descBr"},
      {"Thai", "descThai"},
      {"German", "descGerman"},
      {"French", "descFrench"},
  }};

  PBattleZoneMessageCsv();

  std::vector<std::string> listWin;
  std::vector<std::string> listLose;

  // The text column of a language; the English one for a language without a column.
  static std::string_view TextColumn(std::string_view language);

  // A uniform index into the win or defeat messages; 0 when there are none.
  int GetRandomMsgSeq(bool isWin) const;
  // The win or defeat message at the index; "" outside the messages.
  std::string GetRandomMsg(bool isWin, int seq) const;

  std::vector<PCsvColumn> Columns() const override;
};
