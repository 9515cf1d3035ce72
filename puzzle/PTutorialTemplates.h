#pragma once

#include <string>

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
