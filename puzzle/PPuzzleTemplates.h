#pragma once

namespace platform {
class TemplateRegistry;
}

// Registers the object templates of the board: every block, the cell overlays and markers, the
// grill, the zombie hit-point slider, the background tiles and walls, and the level's effects.
void RegisterPuzzleTemplates(platform::TemplateRegistry& registry);
