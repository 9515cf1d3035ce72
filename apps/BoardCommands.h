#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

class PBlockManager;
class ScriptRunner;

namespace platform {
class HeadlessBackend;
}

// The headless runner's board commands: "level NAME" builds a level's board in a scene of its
// own, "board" prints the board as one JSON line, "settle" runs frames until no block moves.
void RegisterBoardCommands(ScriptRunner& runner, platform::HeadlessBackend& backend,
                           std::ostream& out);

// The board as JSON: its size and, per cell, its type, its block and its flags.
nlohmann::json BoardJson(const PBlockManager& board);
