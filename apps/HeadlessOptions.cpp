#include "apps/HeadlessOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

using OptionHandler = std::function<bool(HeadlessOptions&, const std::string&)>;

const std::map<std::string, OptionHandler>& ValueOptions() {
  static const std::map<std::string, OptionHandler> options = {
      {"--resources",
       [](HeadlessOptions& o, const std::string& v) { return !(o.resources = v).empty(); }},
      {"--save-dir",
       [](HeadlessOptions& o, const std::string& v) { return !(o.saveDir = v).empty(); }},
      {"--settings",
       [](HeadlessOptions& o, const std::string& v) { return !(o.settingsFile = v).empty(); }},
      {"--scene", [](HeadlessOptions& o, const std::string& v) { return !(o.scene = v).empty(); }},
      {"--script",
       [](HeadlessOptions& o, const std::string& v) { return !(o.script = v).empty(); }},
      {"--seed",
       [](HeadlessOptions& o, const std::string& v) {
         std::uint32_t seed = 0;
         return ParseNumber(v, seed) && (o.seed = seed, true);
       }},
      {"--clock",
       [](HeadlessOptions& o, const std::string& v) {
         o.clock = platform::DateTime::ParseInvariant(v);
         return o.clock.has_value();
       }},
      {"--frame-dt",
       [](HeadlessOptions& o, const std::string& v) {
         return ParseNumber(v, o.frameTime) && std::isfinite(o.frameTime) && o.frameTime > 0;
       }},
  };
  return options;
}

}  // namespace

std::optional<HeadlessOptions> HeadlessOptions::Parse(const std::vector<std::string>& args,
                                                      std::string& error) {
  HeadlessOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--version") {
      options.version = true;
      continue;
    }
    const auto option = ValueOptions().find(arg);
    if (option == ValueOptions().end()) {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    if (!option->second(options, args[++i])) {
      error = "bad value for " + arg + ": '" + args[i] + "'";
      return std::nullopt;
    }
  }
  return options;
}

std::string HeadlessOptions::Usage() {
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
         "  --scene NAME         the scene to start in\n"
         "  --script FILE        the script to run, or - for standard input (default)\n"
         "  --help, --version\n";
}
