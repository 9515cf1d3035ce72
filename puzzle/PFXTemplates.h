#pragma once

namespace platform {
class TemplateRegistry;
}

// Registers the object templates of the level's effects: blasts, bolts, beams and their hits,
// zombie bullets, the arrow, the floating score, the match and obstacle effects and the debris
// bursts.
void RegisterFxTemplates(platform::TemplateRegistry& registry);
