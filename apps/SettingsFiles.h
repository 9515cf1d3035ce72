#pragma once

#include <filesystem>

// Layers the game's settings: the shipped file in the resources folder, the player's file in the
// user's config folder, then the file given on the command line (when not empty; one that cannot be
// read is reported in the debug log).
void LoadSettingsFiles(const std::filesystem::path& resources,
                       const std::filesystem::path& commandLineFile);
