#pragma once

namespace platform {
class TemplateRegistry;
}

// The object templates of the option popup and of the popups it opens or shares the map with: the
// cloud popup, the privacy and terms notices and the game notice. They replace the plain
// templates of these paths.
void RegisterAppOptionTemplates(platform::TemplateRegistry& registry);
