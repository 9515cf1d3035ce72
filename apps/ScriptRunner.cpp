/*
 * Reads a script line by line, splits each line into words and hands them to the handler
 * registered under the first word. Handlers reach the engine and the backend through references
 * kept from construction, so both must outlive the runner. Input handlers queue touches or keys on
 * the engine's input and then have the backend step, which is when the queued input is delivered.
 * A handler reports trouble by throwing Error; Run turns it into a message with the source name
 * and line number, and stops.
 */
#include "apps/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>

#include "apps/Finger.h"
#include "platform/HitArea.h"
#include "platform/SceneDump.h"

using platform::Input;

ScriptRunner::ScriptRunner(platform::HeadlessBackend& backend, std::ostream& out, std::ostream& err)
    : m_backend(backend), m_engine(backend.engine()), m_out(out), m_err(err) {
  AddBuiltInCommands();
  AddInputCommands();
}

void ScriptRunner::AddCommand(std::string name, std::string usage, Handler handler) {
  // Assigning through the map means that a second command of the same name replaces the first,
  // built-in ones included.
  m_commands[std::move(name)] = Command{std::move(usage), std::move(handler)};
}

std::string ScriptRunner::CommandHelp() const {
  std::string help;
  // The map is sorted by name, so the help is alphabetical whatever the order of registration.
  for (const auto& [name, command] : m_commands) {
    help += "  " + name + (command.usage.empty() ? "" : " " + command.usage) + "\n";
  }
  return help;
}

// A quote opens a quoted word only where a word starts; inside a word it is an ordinary character.
// For example, drag "UI Root/Panel" 5 -3 gives four words without the quotes, and "" gives one
// empty word.
std::vector<std::string> ScriptRunner::Tokenize(std::string_view text, int lineNumber) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
      ++i;
    } else if (text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) {
        throw Error("unclosed quote on line " + std::to_string(lineNumber));
      }
      tokens.emplace_back(text.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      std::size_t end = i;
      while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\r') {
        ++end;
      }
      tokens.emplace_back(text.substr(i, end - i));
      i = end;
    }
  }
  return tokens;
}

int ScriptRunner::Run(std::istream& script, std::string_view sourceName) {
  std::string text;
  int number = 0;
  // The quit test comes before the read, so once a command has quit the game no further line is
  // taken from the script.
  while (!m_engine.quitRequested() && std::getline(script, text)) {
    ++number;
    const std::size_t start = text.find_first_not_of(" \t\r");
    // Skipping blank lines here also guarantees that Tokenize returns at least one word, which
    // tokens.front() below relies on. A # further along a line is part of an argument.
    if (start == std::string::npos || text[start] == '#') {
      continue;
    }
    try {
      std::vector<std::string> tokens = Tokenize(text, number);
      const auto command = m_commands.find(tokens.front());
      if (command == m_commands.end()) {
        throw Error("unknown command '" + tokens.front() + "'");
      }
      // Handlers see only what follows the command word: args[0] is the first argument.
      tokens.erase(tokens.begin());
      command->second.handler(Line{number, std::move(tokens)});
    } catch (const Error& error) {
      m_err << sourceName << ":" << number << ": " << error.what() << "\n";
      return 2;
    }
  }
  // getline ends the loop both at the end of the input and on a read error; bad() tells the two
  // apart.
  if (script.bad()) {
    m_err << sourceName << ": cannot be read\n";
    return 2;
  }
  return 0;
}

int ScriptRunner::RunFile(const std::string& path) {
  if (path == "-") {
    return Run(std::cin, "stdin");
  }
  std::ifstream file(path);
  if (!file) {
    m_err << "cannot open script " << path << "\n";
    return 2;
  }
  return Run(file, path);
}

// Rejoins words so that a path with spaces works unquoted: click UI Root/Panel looks for "UI
// Root/Panel". Words are joined by one space, so a name with a double space needs quotes. The
// count of 0 is refused because callers pass args.size(), which is 0 when the argument was left
// out.
std::string ScriptRunner::JoinedArgs(const Line& line, std::size_t first, std::size_t count) {
  if (line.args.size() < first + count || count == 0) {
    throw Error("missing argument");
  }
  std::string joined = line.args[first];
  for (std::size_t i = first + 1; i < first + count; ++i) {
    joined += " " + line.args[i];
  }
  return joined;
}

double ScriptRunner::Number(const std::string& text, const char* what, double min, double max) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end test is what refuses "12x".
  // It also parses "inf" and "nan", which isfinite turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    throw Error(std::string("bad ") + what + " '" + text + "'");
  }
  if (value < min || value > max) {
    std::ostringstream range;
    // The default of six digits would print the clock limit 316224000 as 3.16224e+08.
    range.precision(15);
    range << what << " must be from " << min << " to " << max;
    throw Error(range.str());
  }
  return value;
}

// Parses as a double first, so "3.0" and "1e3" count as whole while "2.5" does not. The range test
// comes before the cast, which therefore cannot overflow an int.
int ScriptRunner::Whole(const std::string& text, const char* what, int max) {
  const double value = Number(text, what);
  if (value < 0 || value > max || value != std::floor(value)) {
    throw Error(std::string(what) + " must be a whole number from 0 to " + std::to_string(max));
  }
  return static_cast<int>(value);
}

platform::GameObject& ScriptRunner::Target(const std::string& path) const {
  platform::GameObject* target = m_engine.world().Find(path);
  if (target == nullptr) {
    throw Error("no active object at '" + path + "'");
  }
  return *target;
}

void ScriptRunner::AddBuiltInCommands() {
  AddCommand("frames", "N", [this](const Line& line) {
    m_backend.StepFrames(Whole(JoinedArgs(line, 0, 1), "frame count", kMaxFrames));
  });
  AddCommand("seconds", "S", [this](const Line& line) {
    m_backend.StepSeconds(Number(JoinedArgs(line, 0, 1), "seconds", 0, kMaxSeconds));
  });
  AddCommand("clock", "+S | \"YYYY-MM-DD HH:MM:SS\"", [this](const Line& line) {
    // All words are joined, so the date and time need no quotes. After a plus sign the rest is a
    // signed number of seconds: +90 goes forward and +-90 goes back. The plus is cut off because
    // from_chars does not accept one.
    const std::string arg = JoinedArgs(line, 0, line.args.size());
    if (arg.starts_with('+')) {
      m_engine.clock().Advance(Number(arg.substr(1), "seconds", -kMaxClockStep, kMaxClockStep));
      return;
    }
    const std::optional<platform::DateTime> time = platform::DateTime::ParseInvariant(arg);
    if (!time) {
      throw Error("bad clock time '" + arg + "'");
    }
    m_engine.clock().Set(*time);
  });
  AddCommand("pause", "", [this](const Line&) { m_engine.Pause(true); });
  AddCommand("resume", "", [this](const Line&) { m_engine.Pause(false); });
  AddCommand("quit", "", [this](const Line&) { m_engine.Quit(); });
  AddCommand("load", "SCENE", [this](const Line& line) {
    const std::string scene = JoinedArgs(line, 0, line.args.size());
    // Tested first so that a misspelt scene name ends the script as a bad line.
    if (!m_engine.scenes().Has(scene)) {
      throw Error("unknown scene '" + scene + "'");
    }
    m_engine.scenes().LoadScene(scene);
    m_backend.StepFrame();
  });
  AddCommand("dump", "[PATH]", [this](const Line& line) {
    const nlohmann::json dump =
        line.args.empty()
            ? nlohmann::json{{"scene", m_engine.scenes().activeScene()},
                             {"roots", platform::SceneDump::Roots(m_engine.world())}}
            : platform::SceneDump::Object(Target(JoinedArgs(line, 0, line.args.size())));
    m_out << dump.dump() << std::endl;
  });
}

platform::Vec2 ScriptRunner::TouchPoint(const std::string& path) const {
  const platform::GameObject& target = Target(path);
  const auto* area = target.GetComponent<platform::HitArea>();
  // A disabled hit area counts as none, so a script cannot aim at an object whose touches are
  // switched off.
  if (area == nullptr || !area->enabled()) {
    throw Error("'" + path + "' takes no touches: it has no hit area");
  }
  return area->SceneCenter();
}

// Only queues the touch; the caller has to step a frame before anything in the scene reacts.
void ScriptRunner::Touch(Input::TouchKind kind, platform::Vec2 point, platform::Vec2 delta) {
  m_engine.input().Queue(Input::Touch{kind, point, delta});
}

void ScriptRunner::AddInputCommands() {
  AddCommand("press", "PATH", [this](const Line& line) {
    Touch(Input::TouchKind::Press, TouchPoint(JoinedArgs(line, 0, line.args.size())));
    m_backend.StepFrame();
  });
  AddCommand("release", "PATH", [this](const Line& line) {
    Touch(Input::TouchKind::Release, TouchPoint(JoinedArgs(line, 0, line.args.size())));
    m_backend.StepFrame();
  });
  AddCommand("click", "PATH", [this](const Line& line) {
    Finger::Tap(m_backend, TouchPoint(JoinedArgs(line, 0, line.args.size())));
  });
  AddCommand("drag", "PATH DX DY", [this](const Line& line) {
    if (line.args.size() < 3) {
      throw Error("drag needs a path and two numbers");
    }
    // The last two words are the distances and everything before them is the path: drag UI
    // Root/Map 10 -5 has four arguments, so two of them form "UI Root/Map".
    const std::size_t pathWords = line.args.size() - 2;
    const platform::Vec2 point = TouchPoint(JoinedArgs(line, 0, pathWords));
    // Both numbers are parsed before the touch is queued, so a bad one leaves no input behind.
    const platform::Vec2 delta{static_cast<float>(Number(line.args[pathWords], "DX")),
                               static_cast<float>(Number(line.args[pathWords + 1], "DY"))};
    Touch(Input::TouchKind::Drag, point, delta);
    m_backend.StepFrame();
  });
  AddCommand("back", "", [this](const Line&) {
    m_engine.input().QueueBackKey();
    m_backend.StepFrame();
  });
}
