#pragma once

#include <string>

namespace platform {

// The installed application's version text, as the device reports it ("0.1.0").
class AppVersion {
 public:
  virtual ~AppVersion() = default;
  virtual std::string Text() const = 0;
};

}  // namespace platform
