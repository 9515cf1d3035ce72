/*
 * Looks up the parts of a stage map by component or by path and holds them for other classes.
 * PUIStageMap scrolls the first scroll view and switches decorations through the panel, both found
 * in Awake, while the ground sprite is searched for on demand.
 */
#include "worldmap/PUIWorldmap.h"

#include <cmath>
#include <string>

#include "framework/GValueParse.h"
#include "platform/GameObject.h"

namespace {

constexpr std::size_t kThemePrefix = 5;

}  // namespace

void PUIWorldmap::Awake() {
  platform::GameObject& root = gameObject();
  std::vector<PUIStageMapScroll*> scrolls;
  root.GetComponentsInChildren(scrolls, true);
  uiScrollViews.assign(scrolls.begin(), scrolls.end());
  std::vector<PUIWorldMapObjPanel*> panels;
  root.GetComponentsInChildren(panels, true);
  for (PUIWorldMapObjPanel* panel : panels) {
    // The first panel that groups decorations is taken; others are passed over.
    if (panel->clearObject) {
      uiWorldMapObjPanel = *panel;
      break;
    }
  }
  tmBG = root.Find(kBG);
  tmBGChild = root.Find(kBGChild);
}

int PUIWorldmap::themeIndex() const {
  const platform::GameObject* location = gameObject().Find(kLocation);
  if (location == nullptr || location->childCount() == 0) {
    return 0;
  }
  const std::string& name = location->child(0).name();
  // The prefix itself is not checked, only skipped: "Theme12" gives 12, and a name of five
  // characters or fewer gives 0.
  return name.size() > kThemePrefix ? GValueParse::IntParse(name.substr(kThemePrefix)) : 0;
}

platform::Sprite* PUIWorldmap::uiSpriteGround() {
  if (!m_IsGroundLooked) {
    // Set before the search, so a missing ground is not looked for again. Until this first call
    // groundHeightInit is 0.
    m_IsGroundLooked = true;
    if (platform::GameObject* ground = gameObject().Find(kGround)) {
      m_uiSpriteGround = ground->GetComponent<platform::Sprite>();
    }
    if (m_uiSpriteGround) {
      m_groundHeightInit = static_cast<int>(std::lround(m_uiSpriteGround->height));
    }
  }
  return m_uiSpriteGround.get();
}
