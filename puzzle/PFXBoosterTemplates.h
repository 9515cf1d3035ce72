#pragma once

namespace platform {
class TemplateRegistry;
}

// Registers the object templates of the booster effects: the pet-delete helicopter, the
// position-change carrier and the move bottle.
void RegisterBoosterFxTemplates(platform::TemplateRegistry& registry);
