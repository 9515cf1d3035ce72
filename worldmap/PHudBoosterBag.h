#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Object.h"
#include "worldmap/PUIPopupBoosterBag.h"

// The booster bag of the map's HUD: a button that opens the drawer holding the battle zone, the
// quests and the laboratory. Its badge, a "!", shows when one of them has something for the
// player.
class PHudBoosterBag : public platform::Component {
 public:
  static constexpr const char* notiText = "!";
  // The drawer's items, whose badges the bag sums up.
  static constexpr std::array<const char*, 3> kItemPaths = {
      "Panel (BoosterBag)/BoosterBag/Animation/Grid/BattleZone",
      "Panel (BoosterBag)/BoosterBag/Animation/Grid/Quest",
      "Panel (BoosterBag)/BoosterBag/Animation/Grid/Lab",
  };

  platform::Ref<PUIPopupBoosterBag> boosterBagPopup;

  void OnClick();

 protected:
  void FixedUpdate() override;

 private:
  // One of the drawer's items shows its badge; a missing or hidden item shows none.
  static bool AnyItemBadge();
  static void DrawBadge(bool show);
};
