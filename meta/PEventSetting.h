#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/DateTime.h"

// Makes a scene object dated: when it starts it hides itself before its window's start or after
// its end (both ends are inside); a window whose dates do not parse hides it too. A hidden item of
// a grid gives up its cell.
class PEventSetting : public platform::Component {
 public:
  // The window as the scene writes it (MM-dd-yyyy, optionally with a time).
  std::string StartTime;
  std::string EndTime;
  std::optional<platform::DateTime> StartDate;
  std::optional<platform::DateTime> EndDate;

 protected:
  void Start() override;
};
