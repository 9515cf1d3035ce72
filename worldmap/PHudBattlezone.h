#pragma once

#include "platform/Object.h"
#include "worldmap/PHudFeature.h"

namespace platform {
class GameObject;
}

// The battle zone's button in the booster bag's drawer. It looks open from player level 21 and
// locked below it; reaching the level announces the battle zone once, and its badge counts the
// battle results the player has not seen yet.
class PHudBattlezone : public PHudFeature {
 public:
  static constexpr const char* kName = "BattleZone";
  static constexpr const char* kNoticeKey = "PopBattle_open";

  PHudBattlezone();

  // The button with its two looks and its badge's anchor, under the drawer's grid.
  static PHudBattlezone& Build(platform::GameObject& grid);

  platform::Ref<platform::GameObject> sub;
  platform::Ref<platform::GameObject> notOpen;
  // The openness last drawn; -1 before the first drawing.
  int cacheShow = -1;

  static bool IsOpen();
  // Draws the open or the locked look.
  void ShowIcon();
  // Opens the battle zone (also the announcement's yes).
  static void OnTouched();
  void OnClick() override { OnTouched(); }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  // The one-time announcement, once the battle zone is open.
  static void CheckNotice();
};
