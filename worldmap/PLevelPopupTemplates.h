#pragma once

namespace platform {
class TemplateRegistry;
}

// The object templates of the level popups and the stage node: the level popup, the level
// reward popup, a stage node and a lock-gate node, and the clear decorations a node shows. They
// replace the plain templates of the registry's paths.
void RegisterLevelPopupTemplates(platform::TemplateRegistry& registry);

// The templates of a stage node and of a lock-gate node.
inline constexpr const char* kStageNodeTemplate = "Prefabs/Worldmap/Stage";
inline constexpr const char* kLockNodeTemplate = "Prefabs/Worldmap/Stage (Lock)";
