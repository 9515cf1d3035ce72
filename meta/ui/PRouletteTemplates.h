#pragma once

namespace platform {
class TemplateRegistry;
}

// The object templates of the roulette and its result.
void RegisterRouletteTemplates(platform::TemplateRegistry& registry);
