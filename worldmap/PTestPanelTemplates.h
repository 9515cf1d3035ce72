#pragma once

namespace platform {
class TemplateRegistry;
}

// Registers the test panels of developer builds: the map's (stages, speed, currencies, a rewarded
// video and the progress-restore panel) and the level's (win, one move, the in-level reward, speed,
// currencies). Each opens from a small button at the screen's left edge.
void RegisterTestPanelTemplates(platform::TemplateRegistry& registry);
