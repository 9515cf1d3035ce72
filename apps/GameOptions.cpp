/*
 * Turns the command line of the windowed game into a GameOptions value. A table pairs each option
 * with a small function that checks and stores its text; ParseOptions works through the arguments
 * with it, and Parse then applies the one rule that spans several options. Checking the paths is a
 * separate step, PathProblem, which Parse does not call.
 */
#include "apps/GameOptions.h"

#include "apps/OptionParser.h"

namespace {

// The number may already be written to value when this returns false, as for "0", so callers pass
// a local and not the option itself.
bool PositiveNumber(const std::string& text, int& value) {
  return ParseOptionNumber(text, value) && value >= 1;
}

// Built once, on the first call, and shared by all later ones. The lambda allows the device
// options to be added before the table becomes const.
const OptionTable<GameOptions>& Table() {
  static const OptionTable<GameOptions> options = [] {
    // Each function returns whether its text is acceptable. Those for paths store the text first
    // and then test it, so an empty one is refused.
    OptionTable<GameOptions> table = {
        {"--resources",
         [](GameOptions& o, const std::string& v) { return !(o.resources = v).empty(); }},
        {"--save-dir",
         [](GameOptions& o, const std::string& v) { return !(o.saveDir = v).empty(); }},
        {"--settings",
         [](GameOptions& o, const std::string& v) { return !(o.settingsFile = v).empty(); }},
        {"--seed",
         [](GameOptions& o, const std::string& v) {
           std::uint32_t seed = 0;
           // The comma expression stores the seed and yields true, but only runs if the text was a
           // number. Unlike the stage and the frame count, a seed of 0 is accepted.
           return ParseOptionNumber(v, seed) && (o.seed = seed, true);
         }},
        {"--stage",
         [](GameOptions& o, const std::string& v) {
           int stage = 0;
           return PositiveNumber(v, stage) && (o.stage = stage, true);
         }},
        {"--screenshot",
         [](GameOptions& o, const std::string& v) { return !(o.screenshot = v).empty(); }},
        {"--frames",
         [](GameOptions& o, const std::string& v) {
           int frames = 0;
           return PositiveNumber(v, frames) && (o.frames = frames, true);
         }},
        {"--script", [](GameOptions& o, const std::string& v) { return !(o.script = v).empty(); }},
    };
    // Adds the shared options to this program's own; their help text comes from DeviceOptionsUsage
    // in Usage, so the two belong together.
    AddDeviceOptions(table);
    return table;
  }();
  return options;
}

}  // namespace

std::optional<GameOptions> GameOptions::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
  std::optional<GameOptions> options = ParseOptions(args, Table(), error);
  // Testing options first keeps the error ParseOptions has set when it failed. "--frames 5" alone
  // is refused here, while "--frames 5 --screenshot a.png" passes in either order, because the
  // check waits until all arguments are read.
  if (options && options->screenshot.empty() && (options->frames || !options->script.empty())) {
    error = "--frames and --script go with --screenshot";
    return std::nullopt;
  }
  return options;
}

std::string GameOptions::PathProblem() const {
  // The leading :: is needed: without it the name would find this member function, which takes no
  // arguments, and not the shared one.
  return ::PathProblem(resources, settingsFile, script);
}

std::string GameOptions::Usage() {
  return "Usage: mossbury [options]\n"
         "Plays the game in a window.\n\n"
         "Options:\n"
         "  --resources DIR      the resources folder (default: the one next to the build)\n"
         "  --save-dir DIR       where saves and screenshots go (default:\n"
         "                       $XDG_DATA_HOME/mossbury, else ~/.local/share/mossbury)\n"
         "  --settings FILE      a settings file read over the shipped and the user's settings\n"
         "  --seed N             seeds the random source (unseeded by default)\n"
         "  --stage N            opens this stage once the start-up is done\n"
         "  --screenshot FILE    draws offscreen, with no window or display, and writes the\n"
         "                       last frame to FILE as PNG\n"
         "  --frames N           with --screenshot: frames to run (default 1)\n"
         "  --script FILE        with --screenshot: a headless runner script to run first\n" +
         DeviceOptionsUsage("the version table's host resolves; off with --screenshot") +
         "  --help, --version\n\n"
         "Keys: Escape or Backspace goes back, F11 or Alt+Enter toggles fullscreen,\n"
         "F12 saves a numbered screenshot in the save folder.\n";
}
