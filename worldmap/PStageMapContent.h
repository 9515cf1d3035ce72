#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The map scene's stage map, hidden under the UI root until the HUD's stages button beside the
// play button opens it.
void AddStageMap(platform::GameObject& uiRoot, platform::GameObject& hudBottom);

// The object templates the stage map makes its pieces from: the frontier marker.
void RegisterStageMapTemplates(platform::TemplateRegistry& registry);

// Where the stage map stands below the UI root.
inline constexpr const char* kStageMapPath = "Panel (StageMap)/Stage Map";
