#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

// The dates of the events and the dated objects, as the scene writes them: month-day-year with an
// optional time, "01-31-2017" or "01-31-2017 23:59:59" (also "01-31-2017 23:59"). A text of any
// other form is no date.
class PEventDate {
 public:
  static std::optional<platform::DateTime> Parse(std::string_view text);
  // "MM-dd-yyyy HH:mm:ss", the form Parse reads.
  static std::string Text(platform::DateTime date);
};

// A window between two dates; a date that did not parse makes it no window at all, so its event
// is off and its object hidden (one debug line names the text).
class PEventWindow {
 public:
  PEventWindow() = default;
  PEventWindow(std::string_view startText, std::string_view endText);

  bool IsValid() const { return m_start && m_end; }
  const std::optional<platform::DateTime>& start() const { return m_start; }
  const std::optional<platform::DateTime>& end() const { return m_end; }
  // Strictly after the start and before the end: the events' window.
  bool IsOpen(platform::DateTime now) const;
  // Both ends included: the dated objects' window.
  bool Contains(platform::DateTime now) const;
  // The end has passed.
  bool IsOver(platform::DateTime now) const { return m_end && now > *m_end; }

 private:
  std::optional<platform::DateTime> m_start;
  std::optional<platform::DateTime> m_end;
};
