#pragma once

#include <string_view>

#include "platform/Object.h"
#include "platform/Vector.h"
#include "worldmap/PHudFeature.h"

// The laboratory's button in the booster bag's drawer. It shows its open look from the player
// level LAB_OPEN_LV on and its locked look below it, and its badge counts the nodes whose
// production is over. At exactly that level it announces the laboratory once; later, when the
// player's level opens new recipes and no other notice is showing, it announces them. A tap, or yes
// to either notice, opens the laboratory and its map tutorial.
class PHudLab : public PHudFeature {
 public:
  PHudLab();

  platform::Ref<platform::GameObject> sub;
  platform::Ref<platform::GameObject> notOpen;
  // The openness last drawn.
  bool cacheShow = false;

  void OnClick() override;

  // The button with its two looks and its badge's anchor, at the position in the drawer's grid.
  static PHudLab& AddTo(platform::GameObject& grid, platform::Vec3 position);

  // The laboratory is open at the player's level.
  static bool IsOpen();
  // Hides the notice, shows the laboratory and asks for its map tutorial.
  static void OpenLab();

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void ShowIcon(bool open);
  void NoticeOnce();
  void NoticeNewRecipes();
  static void ShowNotice(std::string_view key);
};
