#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What a stage's board does on its own before the player's first move: the stage is played
// headless on a seeded random source, as a new player starts it, up to the moment it first waits
// for input (or ends). A stage is a stage id of the map or the name of an event stage.
class StageOpening {
 public:
  struct Result {
    bool won = false;
    int score = 0;
    int targetScore = 0;
    std::array<int, 3> done{};      // of each mission
    std::array<int, 3> missions{};  // the count each mission asks for (0: no mission)
  };

  // None when the stage cannot be played or does not come to wait for input.
  static std::optional<Result> Play(const std::filesystem::path& resources,
                                    const std::string& stage, std::uint32_t seed);
  // A share in whole per cent, rounded up, so that 50 is at most half; 0 of 0 is 0.
  static int Percent(int done, int of);
  // The calibration's record of a stage's openings on the seeds 1 to n (openings[0] is seed 1's):
  // how many were won, and the largest share of each mission and of the target score that an
  // opening did, e.g. "6 seeds: won 0, missions 20 0 %, score 3 %".
  static std::string Record(const std::vector<Result>& openings);
};
