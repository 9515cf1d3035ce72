#pragma once

namespace platform {
class TemplateRegistry;
}

// Registers the battle zone's object templates: the screen, its two kinds of timeline node and
// the pet and zombie figures of its showcase.
void RegisterBattleZoneTemplates(platform::TemplateRegistry& registry);
