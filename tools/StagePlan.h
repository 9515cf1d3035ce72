#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A readable plan of the game's stages: blocks of "key = value" settings, each under a header
// line that names the stages it makes ("stages 21-28", "stage 40", "event Strawberry-A"), and
// "defaults" blocks whose settings every later block starts from. Within a block a value may
// offer alternatives "a | b | c", taken in turn by its stages, and ranges "6-12", which grow
// evenly from the block's first stage to its last; a value "-" leaves the key unset for the stage
// (tools/README.md describes the plan).
class StagePlan {
 public:
  static constexpr std::string_view kUnset = "-";
  using Setting = std::pair<std::string, std::string>;

  struct Stage {
    std::string name;               // the stage id in decimal, or the event stage's name
    std::size_t line = 0;           // the line of the block's header
    std::vector<Setting> settings;  // defaults first, then the block's own; all resolved
  };

  // Every stage of the plan in plan order; none, with one line per error, for a broken plan.
  static std::optional<std::vector<Stage>> Parse(std::string_view text,
                                                 std::vector<std::string>& errors);
  // The value of a setting in the stage's settings, or none.
  static const std::string* Find(const Stage& stage, std::string_view key);
  // A value as a stage at position (0-based) of count stages in its block reads it.
  static std::string Resolve(std::string_view value, int position, int count);
};
