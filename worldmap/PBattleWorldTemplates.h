#pragma once

namespace platform {
class TemplateRegistry;
}

// The object templates of the pet world: the worlds with their spawn points and waypoints, the
// pets and zombies, the pet list entry, and the bars and effects of battles.
void RegisterBattleWorldTemplates(platform::TemplateRegistry& registry);
