#pragma once

namespace platform {
class TemplateRegistry;
}

// Registers the object templates of the world map's popup registry: every popup under its path
// with its back-key method, the HUD badge and the map tutorials; and those of world switching.
void RegisterWorldMapTemplates(platform::TemplateRegistry& registry);
