#pragma once

#include <string>
#include <string_view>

#include "framework/GCryptValue.h"
#include "framework/GDictionary.h"
#include "framework/GSingletonMono.h"

class PUIPopupTutorial;

// Which tutorials may still be shown, kept across restarts. A level tutorial's flag is keyed by
// its stage id ("12") and stays set, so a tutorial stage shows its tutorial every time it starts;
// a map tutorial's flag is keyed by stage id and type ("4_Quest") and is cleared once it has been
// shown, so it never shows again.
class PTutorialManager : public GSingletonMono<PTutorialManager> {
 public:
  static constexpr std::string_view kStoreKey = "tkw_tutorial";

  // Raised by every change, cleared by a local load or save.
  bool changed = false;

  // The level tutorial of the stage, a new shown popup; none when its flag is cleared or the stage
  // has no tutorial.
  PUIPopupTutorial* Show(int nStageID);

  // The flag key of a map tutorial.
  static std::string MapKey(int nStageID, std::string_view type);
  // Whether the tutorial of the key may still be shown; a key met for the first time is added as
  // one that may.
  bool IsPending(const std::string& key);
  // The tutorial of the key has been shown: it never shows again.
  void MarkShown(const std::string& key);

  void Load(bool cloud);
  bool Save(bool cloud);

 private:
  GDictionary<std::string, GCryptValue<bool>> m_hashEnable;
};
