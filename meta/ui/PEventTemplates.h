#pragma once

namespace platform {
class TemplateRegistry;
}

// The object templates of the dated events' popups: the event list and details, the event-level
// popup with its five strawberry stage buttons, and the reward popups.
void RegisterEventTemplates(platform::TemplateRegistry& registry);
