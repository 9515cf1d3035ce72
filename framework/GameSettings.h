#pragma once

#include <filesystem>
#include <vector>

#include "platform/Settings.h"

// The table of every setting the game reads: the one place a setting is declared. The shipped
// resources/settings.ini carries the values every build uses; secrets have empty defaults here, so
// a missing or incomplete settings file is noticed at start-up instead of running on a built-in
// key.
const std::vector<platform::SettingDecl>& GameSettingDecls();

// The process's settings, built from the table with its defaults. The app layers the settings
// files and command-line overrides into it at start-up; game code only reads it afterwards.
platform::Settings& GameSettings();

// The folder of the player's data: the command line's choice when given, else the "save_dir"
// setting when set, else the user's data folder.
std::filesystem::path GameSaveDir(const std::filesystem::path& commandLineChoice);
