#pragma once

namespace platform {
class TemplateRegistry;
}

// Registers the map tutorials: two steps each, with next and skip buttons, the second confirmed
// by its button. The laboratory's asks for the player's leave to send notifications.
void RegisterMapTutorialTemplates(platform::TemplateRegistry& registry);
