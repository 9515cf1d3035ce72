#pragma once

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

// Builds the level scene's HUD and popup layers under its UI root: the moves and score panel, the
// mission panel, the pause button, the booster bar's places and the two popup layers.
void BuildLevelHud(platform::GameObject& uiRoot);
