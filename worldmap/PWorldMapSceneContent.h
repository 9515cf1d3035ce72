#pragma once

namespace platform {
class TemplateRegistry;
class World;
}  // namespace platform

// The objects of the "Map" scene: the world area, the HUD with its play button and its anchored
// top and bottom widgets, the two popup layers, the first-launch overlay and the scene's
// controller.
void BuildWorldMapScene(platform::World& world);

// The object templates of the map's own popups: those of world switching (the worlds of the world
// table, the loading overlay, the next-world offer, the navigator and the two notices) and the exit
// popup.
void RegisterMapPopupTemplates(platform::TemplateRegistry& registry);
