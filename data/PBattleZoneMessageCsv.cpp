/*
 * Sorts each parsed row's text into a win or a defeat list and serves random messages from them. A
 * caller draws an index with GetRandomMsgSeq and turns it into text with GetRandomMsg, passing the
 * same isWin to both, since the two lists can differ in length.
 */
#include "data/PBattleZoneMessageCsv.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameRandom.h"

namespace {

std::string CurrentLanguage() {
  return platform::Engine::HasCurrent() ? platform::Engine::Current().localization().language()
                                        : std::string();
}

}  // namespace

PBattleZoneMessageCsv::PBattleZoneMessageCsv() {
  m_OnCallback = [this](Row& row) {
    std::vector<std::string>& messages = GetItem_Int(row, kResult) != 0 ? listWin : listLose;
    messages.push_back(GetItem_Str(row, TextColumn(CurrentLanguage())));
  };
}

std::string_view PBattleZoneMessageCsv::TextColumn(std::string_view language) {
  const auto found = std::ranges::find(kTexts, language, &S_Text::language);
  return found != kTexts.end() ? found->column : kFallbackColumn;
}

int PBattleZoneMessageCsv::GetRandomMsgSeq(bool isWin) const {
  const std::vector<std::string>& messages = isWin ? listWin : listLose;
  // The upper bound is exclusive: three messages give 0, 1 or 2.
  return platform::GameRandom().Range(0, static_cast<int>(messages.size()));
}

std::string PBattleZoneMessageCsv::GetRandomMsg(bool isWin, int seq) const {
  const std::vector<std::string>& messages = isWin ? listWin : listLose;
  // With an empty list the drawn index 0 fails 0 < 0, so the result is "".
  return seq >= 0 && seq < static_cast<int>(messages.size())
             ? messages[static_cast<std::size_t>(seq)]
             : std::string();
}

std::vector<PCsvColumn> PBattleZoneMessageCsv::Columns() const {
  std::vector<PCsvColumn> columns{{kResult}};
  for (const S_Text& text : kTexts) {
    // The flag marks a language text, as PColumnsOf does for LanguageText fields.
    columns.push_back({text.column, true});
  }
  return columns;
}
