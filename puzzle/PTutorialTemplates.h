#pragma once

#include <string>

#include "platform/Vector.h"

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// Registers the level tutorials of the tutorial stages 1 to 5: each leads the stage's first move
// on its opening board and then tells the player what the stage is about.
void RegisterTutorialTemplates(platform::TemplateRegistry& registry);

// A step's text box under the step at the height: the two lines of the localisation key with "a"
// and "b" added.
void AddTutorialText(platform::GameObject& step, const std::string& key, float y);

// A step's guide line: a bar of the size that stands at the place on the upper popup layer (from
// its centre) whatever moves the step, pointing at what the step is about.
void AddGuideLine(platform::GameObject& step, platform::Vec2 place, platform::Vec2 size);

// The battle tutorial: its three lines, one below the other from the top, filled with the battle
// zone's numbers when they are first shown.
void AddBattleTutorialTexts(platform::GameObject& parent, float top);
