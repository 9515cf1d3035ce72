/*
 * Passes log lines to one process-wide sink, at first the writer to standard error. A capture puts
 * its own sink in that place and gives the old one back when it ends, so captured lines reach its
 * list alone and nested captures must end in reverse order.
 */
#include "platform/DebugLog.h"

#include <cstdio>

namespace platform {
namespace {

DebugLog::Sink& CurrentSink() {
  static DebugLog::Sink sink = &DebugLog::WriteToStandardError;
  return sink;
}

const char* LevelName(DebugLog::Level level) {
  switch (level) {
    case DebugLog::Level::Info:
      return "info";
    case DebugLog::Level::Warning:
      return "warning";
    case DebugLog::Level::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void DebugLog::Write(Level level, std::string_view text) {
  // An empty sink silences the log; calling an empty std::function would throw.
  if (CurrentSink()) {
    CurrentSink()(level, text);
  }
}

DebugLog::Sink DebugLog::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void DebugLog::WriteToStandardError(Level level, std::string_view text) {
  // A string_view need not end in a null, so its length goes in as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

DebugLogCapture::DebugLogCapture() {
  m_previous = DebugLog::SetSink(
      [this](DebugLog::Level, std::string_view text) { m_lines.emplace_back(text); });
}

DebugLogCapture::~DebugLogCapture() {
  DebugLog::SetSink(std::move(m_previous));
}

bool DebugLogCapture::Contains(std::string_view fragment) const {
  for (const std::string& line : m_lines) {
    if (line.find(fragment) != std::string::npos) {
      return true;
    }
  }
  return false;
}

}  // namespace platform
