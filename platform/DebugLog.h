#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The maintainer's log. The player never sees it; every quiet failure of the game writes a line
// here.
class DebugLog {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Info(std::string_view text) { Write(Level::Info, text); }
  static void Warning(std::string_view text) { Write(Level::Warning, text); }
  static void Error(std::string_view text) { Write(Level::Error, text); }
  static void Write(Level level, std::string_view text);

  // Replaces the sink (standard error by default); returns the previous one.
  static Sink SetSink(Sink sink);
  static void WriteToStandardError(Level level, std::string_view text);
};

// Collects every log line while it lives; tests use it to assert on what was reported.
class DebugLogCapture {
 public:
  DebugLogCapture();
  ~DebugLogCapture();
  DebugLogCapture(const DebugLogCapture&) = delete;
  DebugLogCapture& operator=(const DebugLogCapture&) = delete;

  const std::vector<std::string>& lines() const { return m_lines; }
  bool Contains(std::string_view fragment) const;
  void Clear() { m_lines.clear(); }

 private:
  std::vector<std::string> m_lines;
  DebugLog::Sink m_previous;
};

}  // namespace platform
