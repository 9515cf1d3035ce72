/*
 * Turns the headless runner's arguments into a HeadlessOptions. A table pairs each option's name
 * with a small function that stores the value and returns whether it is acceptable; Parse hands
 * that table to the shared ParseOptions. Usage describes the same options by hand, so a change to
 * the table needs one there too.
 */
#include "apps/HeadlessOptions.h"

#include <cmath>

#include "apps/LevelAutoplay.h"
#include "apps/OptionParser.h"

namespace {

const OptionTable<HeadlessOptions>& Table() {
  // Built on the first call and kept, so later calls return the same table.
  static const OptionTable<HeadlessOptions> options = [] {
    // In the path and text entries the assignment yields the member itself, so the test reads the
    // value just stored: an empty value is refused.
    OptionTable<HeadlessOptions> table = {
        {"--resources",
         [](HeadlessOptions& o, const std::string& v) { return !(o.resources = v).empty(); }},
        {"--save-dir",
         [](HeadlessOptions& o, const std::string& v) { return !(o.saveDir = v).empty(); }},
        {"--settings",
         [](HeadlessOptions& o, const std::string& v) { return !(o.settingsFile = v).empty(); }},
        {"--scene",
         [](HeadlessOptions& o, const std::string& v) { return !(o.scene = v).empty(); }},
        {"--script",
         [](HeadlessOptions& o, const std::string& v) { return !(o.script = v).empty(); }},
        {"--autoplay",
         [](HeadlessOptions& o, const std::string& v) { return !(o.autoplay = v).empty(); }},
        {"--autoplay-moves",
         [](HeadlessOptions& o, const std::string& v) {
           // Parsed into a local, so a refused number leaves autoplayMoves unset. The comma
           // expression stores the number and yields true: 0 is refused, 1 is accepted.
           int moves = 0;
           return ParseOptionNumber(v, moves) && moves > 0 && moves <= LevelAutoplay::kMaxMoves &&
                  (o.autoplayMoves = moves, true);
         }},
        {"--seed",
         [](HeadlessOptions& o, const std::string& v) {
           // The result is the comma's true and not the seed, so seed 0 is valid.
           std::uint32_t seed = 0;
           return ParseOptionNumber(v, seed) && (o.seed = seed, true);
         }},
        {"--clock",
         [](HeadlessOptions& o, const std::string& v) {
           // Text that does not parse leaves the clock without a value, which is what refuses the
           // option.
           o.clock = platform::DateTime::ParseInvariant(v);
           return o.clock.has_value();
         }},
        {"--frame-dt",
         [](HeadlessOptions& o, const std::string& v) {
           // The finite test turns away infinity and NaN, the last one zero and negative lengths,
           // as a frame has to move time forward.
           return ParseOptionNumber(v, o.frameTime) && std::isfinite(o.frameTime) &&
                  o.frameTime > 0;
         }},
    };
    AddDeviceOptions(table);
    return table;
  }();
  return options;
}

}  // namespace

std::optional<HeadlessOptions> HeadlessOptions::Parse(const std::vector<std::string>& args,
                                                      std::string& error) {
  return ParseOptions(args, Table(), error);
}

std::string HeadlessOptions::PathProblem() const {
  // The leading :: is needed: inside the member the plain name would find the member itself, which
  // takes no arguments.
  return ::PathProblem(resources, settingsFile, script);
}

std::string HeadlessOptions::Usage() {
  // The defaults are written out here and not derived: 1/60 s and "-" repeat the header's initial
  // values, and 1 to 99 has to agree with LevelAutoplay::kMaxMoves.
  return "Usage: mossbury-headless [options]\n"
         "Runs the game without a window, driven by a script.\n\n"
         "Options:\n"
         "  --resources DIR      the resources folder (default: the one next to the build)\n"
         "  --save-dir DIR       where the player's data is kept (default: the save_dir setting,\n"
         "                       else $XDG_DATA_HOME/mossbury or ~/.local/share/mossbury)\n"
         "  --settings FILE      a settings file read over the shipped and the user's settings\n"
         "  --seed N             seeds the random source (unseeded by default)\n"
         "  --clock \"YYYY-MM-DD HH:MM:SS\"  starts the device clock at this local time\n"
         "  --frame-dt S         real length of one frame (default 1/60 s)\n"
         "  --scene NAME         the scene to start in (default: the start-up, run until the\n"
         "                       world map is up before the script begins; none with --autoplay)\n"
         "  --script FILE        the script to run, or - for standard input (default)\n"
         "  --autoplay LEVEL     plays a stage id or a level file to its end as a plain player\n"
         "  --autoplay-moves N   ... starting with N moves (1 to 99) instead of the level's own\n"
         "                       (calibration)\n" +
         DeviceOptionsUsage("off") + "  --help, --version\n";
}
