#pragma once

#include <string>
#include <utility>

#include "platform/AppVersion.h"

namespace platform {

// The version text of this build, which tests and the headless runner may replace.
class ScriptedAppVersion : public AppVersion {
 public:
  // The version the build was made with.
  ScriptedAppVersion();

  std::string Text() const override { return m_text; }
  void Set(std::string text) { m_text = std::move(text); }

 private:
  std::string m_text;
};

}  // namespace platform
