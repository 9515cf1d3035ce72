#pragma once

namespace platform {
class TemplateRegistry;
}

// Registers the object templates of the meta features' popups; they replace the plain templates
// of their paths in the map's popup registry, so it runs after the world map's registrations.
void RegisterMetaTemplates(platform::TemplateRegistry& registry);
