#pragma once

namespace platform {
class TemplateRegistry;
}

// Registers the object templates of the world map's popup registry: every popup under its path
// with its back-key method, the HUD badge and the map tutorials; those of world switching; and the
// item icons that the popups showing goods make.
void RegisterWorldMapTemplates(platform::TemplateRegistry& registry);
