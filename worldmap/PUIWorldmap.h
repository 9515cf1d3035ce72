#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sprite.h"
#include "worldmap/PUIStageMapScroll.h"
#include "worldmap/PUIWorldMapObjPanel.h"

// The root of a stage map: its scroll views, its panel of cleared-look decorations, its background
// and ground, and the theme (the map) its stage nodes belong to.
class PUIWorldmap : public platform::Component {
 public:
  static constexpr const char* kBG = "Panel_BG/Bg/Sprite (Desert)";
  static constexpr const char* kBGChild = "Panel_BG/Bg/Sprite (Desert)/Sprite (GreenBottomSpear)";
  static constexpr const char* kGround = "Panel_BG/Bg/Ground (Green)/Sprite (Green Land)";
  static constexpr const char* kLocation = "Panel_LevelNode/Location";

  std::vector<platform::Ref<PUIStageMapScroll>> uiScrollViews;
  platform::Ref<PUIWorldMapObjPanel> uiWorldMapObjPanel;
  platform::Ref<platform::GameObject> tmBG;
  platform::Ref<platform::GameObject> tmBGChild;

  // The number in the name of the first node holder under the location, after its first five
  // characters ("Theme3" is 3); 0 when there is none or it does not parse.
  int themeIndex() const;
  // The ground sprite, found on first use; none when the map has none.
  platform::Sprite* uiSpriteGround();
  // The ground's height when it was first found.
  int groundHeightInit() const { return m_groundHeightInit; }

 protected:
  void Awake() override;

 private:
  platform::Ref<platform::Sprite> m_uiSpriteGround;
  bool m_IsGroundLooked = false;
  int m_groundHeightInit = 0;
};
