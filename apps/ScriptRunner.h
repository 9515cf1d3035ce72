#pragma once

#include <functional>
#include <iosfwd>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HeadlessBackend.h"

// Runs a headless script: one command per line, "#" starts a comment, arguments are separated by
// spaces and may be quoted ("UI Root (2D)/Panel"). Input commands run one frame so that what they
// do is delivered; a touch on an object lands at the centre of its hit area and reaches whatever
// lies top-most there, as a finger's would. Later features add their commands with AddCommand.
class ScriptRunner {
 public:
  struct Line {
    int number = 0;
    std::vector<std::string> args;  // after the command word
  };
  // Thrown by a command for a bad argument; reported with the line number.
  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  using Handler = std::function<void(const Line&)>;
  // The most one line may run: an hour of frames at 60 per second, an hour of game time, and ten
  // years of the device clock either way, so that every script ends.
  static constexpr int kMaxFrames = 60 * 60 * 60;
  static constexpr double kMaxSeconds = 60 * 60;
  static constexpr double kMaxClockStep = 10 * 366 * 24 * 60 * 60.0;

  ScriptRunner(platform::HeadlessBackend& backend, std::ostream& out, std::ostream& err);

  void AddCommand(std::string name, std::string usage, Handler handler);
  // Returns the process exit status: 0 when every line ran or the game quit (the rest of the
  // script is not run then), 2 at the first bad line.
  int Run(std::istream& script, std::string_view sourceName);
  // Runs the script file, or standard input for "-"; a file that does not open or read (a folder)
  // is status 2.
  int RunFile(const std::string& path);
  // "name usage" per command, for --help.
  std::string CommandHelp() const;

  // Argument helpers for commands.
  static std::string JoinedArgs(const Line& line, std::size_t first, std::size_t count);
  // A finite number written in full, from min to max; an Error naming what it is otherwise.
  static double Number(const std::string& text, const char* what,
                       double min = std::numeric_limits<double>::lowest(),
                       double max = std::numeric_limits<double>::max());
  // A whole number from 0 to max.
  static int Whole(const std::string& text, const char* what,
                   int max = std::numeric_limits<int>::max());
  platform::GameObject& Target(const std::string& path) const;

 private:
  struct Command {
    std::string usage;
    Handler handler;
  };
  void AddBuiltInCommands();
  void AddInputCommands();
  // Where a touch on the object at the path lands: the centre of its hit area, so that the touch
  // takes the same way through hit testing as a finger would.
  platform::Vec2 TouchPoint(const std::string& path) const;
  void Touch(platform::Input::TouchKind kind, platform::Vec2 point, platform::Vec2 delta = {});
  static std::vector<std::string> Tokenize(std::string_view text, int lineNumber);

  platform::HeadlessBackend& m_backend;
  platform::Engine& m_engine;
  std::ostream& m_out;
  std::ostream& m_err;
  std::map<std::string, Command, std::less<>> m_commands;
};
