/*
 * Keeps a table of flags by tutorial key and moves it between memory and one preferences string.
 * IsPending reads a flag and adds unknown keys as pending, while MarkShown clears one. The table
 * reaches the store only through a local Save made while the changed mark is set.
 */
#include "puzzle/PTutorialManager.h"

#include "framework/GCryptPlayerPrefs.h"
#include "framework/PCommon.h"
#include "platform/DebugLog.h"
#include "platform/TextSplit.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupTutorial.h"

PUIPopupTutorial* PTutorialManager::Show(int nStageID) {
  // The key is the bare stage number, and the flag is not cleared here, so the next start of the
  // stage finds it still set.
  if (!IsPending(std::to_string(nStageID))) {
    return nullptr;
  }
  platform::GameObject* popup = PUIManager::Inst().GetPopupTutorial(nStageID);
  PUIPopupTutorial* tutorial = popup != nullptr ? popup->GetComponent<PUIPopupTutorial>() : nullptr;
  if (tutorial != nullptr) {
    changed = true;
  }
  return tutorial;
}

std::string PTutorialManager::MapKey(int nStageID, std::string_view type) {
  return std::to_string(nStageID) + "_" + std::string(type);
}

bool PTutorialManager::IsPending(const std::string& key) {
  const auto found = m_hashEnable.find(key);
  if (found == m_hashEnable.end()) {
    m_hashEnable.emplace(key, GCryptValue<bool>(true));
    return true;
  }
  return found->second.value();
}

void PTutorialManager::MarkShown(const std::string& key) {
  m_hashEnable[key].value(false);
  changed = true;
}

void PTutorialManager::Load(bool cloud) {
  if (cloud) {
    // Cloud saves are switched off: nothing to read.
    changed = true;
    return;
  }
  const std::string text = GCryptPlayerPrefs::GetString(std::string(kStoreKey), "");
  PCommon::String2Dic(m_hashEnable, text);
  // A flag that reads neither "True" nor "False" was damaged: its tutorial counts as not shown.
  int damaged = 0;
  // An empty store counts as no entries, so a first start reports no damage.
  for (std::string_view item :
       text.empty() ? std::vector<std::string_view>{} : platform::Split(text, " ")) {
    const std::size_t at = item.find('@');
    const std::string_view value = at == std::string_view::npos ? "" : item.substr(at + 1);
    if (value != "True" && value != "False") {
      ++damaged;
      // With "4_Quest@Fal" the key 4_Quest is erased, and the next IsPending adds it again as
      // pending. An entry without "@" has no key to erase and is only counted.
      if (at != std::string_view::npos) {
        m_hashEnable.erase(std::string(item.substr(0, at)));
      }
    }
  }
  if (damaged > 0) {
    platform::DebugLog::Warning("preferences: " + std::to_string(damaged) + " entries of '" +
                                std::string(kStoreKey) + "' were damaged and read as not shown");
  }
  changed = false;
}

bool PTutorialManager::Save(bool cloud) {
  if (cloud) {
    return true;  // cloud saves are switched off: nothing is sent
  }
  // False tells the caller that nothing was written, because nothing had changed since the last
  // local load or save.
  if (!changed) {
    return false;
  }
  GCryptPlayerPrefs::SetString(std::string(kStoreKey), PCommon::Dic2String(m_hashEnable));
  changed = false;
  return true;
}
