#pragma once

#include <string>

#include "platform/Anchor.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// Registers the object templates of the level's HUD and popups: the mission popup, the pause
// popup, the mid-level gift and its confirmation, the no-more-match notice, the popups of the
// level's end (bonus, out of moves, fail, clear, tutorial-stage notice, package offer and berry
// shortfall), the damage number,
// the mission icons and check mark, and the star-rating objects. The popups are stored hidden.
void RegisterHudTemplates(platform::TemplateRegistry& registry);

// The anchors that hold the level's HUD at the top and at the bottom of the screen.
struct LevelHudAnchors {
  platform::Ref<platform::Anchor> top;
  platform::Ref<platform::Anchor> bottom;
};

// Builds the level scene's HUD and popup layers under its UI root: the moves and score panel, the
// mission panel, the pause button, the booster bar's places and the two popup layers.
LevelHudAnchors BuildLevelHud(platform::GameObject& uiRoot);
// Builds the ground under the top HUD where the side battle stands, anchored to the screen's top
// and drawn under the board.
void BuildLevelGround(platform::GameObject& uiRoot, const std::string& name);
