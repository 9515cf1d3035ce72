#pragma once

#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The command lines of the executables: "--name value" options from a table, and the flags
// --help (-h) and --version, which set `help` and `version` on the options.
template <class Options>
using OptionTable = std::map<std::string, std::function<bool(Options&, const std::string&)>>;

// A whole number or decimal written in full, nothing before or after it.
template <class T>
bool ParseOptionNumber(const std::string& text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The device as both executables may set it: whether the network is reachable ("--network
// on|off"; none: the executable's default) and the device's language ("--language NAME", one of
// the names the engine reports, such as "Korean" or "ChineseSimplified"; empty: the locale's).
struct DeviceOptions {
  std::optional<bool> network;
  std::string language;
};

// Adds --network and --language to an executable's table; its options keep them in `device`.
template <class Options>
void AddDeviceOptions(OptionTable<Options>& table);
bool ParseNetworkOption(const std::string& text, std::optional<bool>& network);
bool ParseLanguageOption(const std::string& text, std::string& language);
// The lines of both usages that tell of the device options, with what the executable does without
// --network.
std::string DeviceOptionsUsage(std::string_view networkDefault);

// What is wrong with the paths both executables take, checked before anything is read: the
// resources folder (it holds settings.ini), the settings file and the script file ("-" is standard
// input). One line naming the option and what is wrong, else empty; an empty path is an option not
// given.
std::string PathProblem(const std::filesystem::path& resources,
                        const std::filesystem::path& settingsFile,
                        const std::filesystem::path& script);

// Returns the options, or none with an error text for a bad command line.
template <class Options>
std::optional<Options> ParseOptions(const std::vector<std::string>& args,
                                    const OptionTable<Options>& table, std::string& error) {
  Options options;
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
    const auto option = table.find(arg);
    if (option == table.end()) {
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

template <class Options>
void AddDeviceOptions(OptionTable<Options>& table) {
  table["--network"] = [](Options& o, const std::string& v) {
    return ParseNetworkOption(v, o.device.network);
  };
  table["--language"] = [](Options& o, const std::string& v) {
    return ParseLanguageOption(v, o.device.language);
  };
}
