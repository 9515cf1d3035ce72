#pragma once

namespace platform {
class TemplateRegistry;
class World;
}  // namespace platform

// The objects of the "Intro" scene: the title, the loading bar with its step text, the language
// button, the version label, the waiting overlay, the two popup layers and the scene's controller
// with the build's identity.
void BuildIntroScene(platform::World& world);

// The object templates of the start-up's popups: the language choice, the update notice and the
// need-the-network notice.
void RegisterIntroTemplates(platform::TemplateRegistry& registry);
