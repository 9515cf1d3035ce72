#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// Registers the object templates of the side battle: the zombie, the pet of each colour, and the
// effects of the last strike, of a hit and of the reward.
void RegisterRandomSkillTemplates(platform::TemplateRegistry& registry);

// Builds the side battle's places on the level's ground: the pet on the left, the zombie on the
// right with the place of its damage numbers above it.
void BuildRandomSkillGround(platform::GameObject& ground);
