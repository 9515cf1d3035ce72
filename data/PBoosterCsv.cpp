/*
 * Reads booster rows into a map keyed by item type, from which Get looks them up.
 */
#include "data/PBoosterCsv.h"

#include "framework/GValueParse.h"
#include "platform/DebugLog.h"

PBoosterCsv::PBoosterCsv() {
  m_OnCallback = [this](Row& row) {
    PBooster booster;
    PReadFields<PBooster>(kFields, row, booster);
    // A copy of the name, because the booster may be moved into the map while the name is still
    // needed.
    const std::string templateName = booster.templateName.value();
    if (!m_hashList.try_emplace(KeyOf(templateName), std::move(booster)).second) {
      platform::DebugLog::Warning("booster table: '" + templateName +
                                  "' repeats a booster; the first row is kept");
    }
  };
}

const PBooster* PBoosterCsv::Get(int type) const {
  const auto found = m_hashList.find(type);
  return found != m_hashList.end() ? &found->second : nullptr;
}

int PBoosterCsv::KeyOf(std::string_view templateName) {
  // "Booster-3" has its dash at 7, so "3" is parsed and the key is 3. Names without a dash share
  // key 0, where only the first row is kept.
  const std::size_t dash = templateName.find('-');
  return dash != std::string_view::npos ? GValueParse::IntParse(templateName.substr(dash + 1)) : 0;
}
