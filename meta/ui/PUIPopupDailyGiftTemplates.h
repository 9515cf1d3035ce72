#pragma once

namespace platform {
class TemplateRegistry;
}

// The object template of the daily gift board and its seven day slots.
void RegisterDailyGiftTemplates(platform::TemplateRegistry& registry);
