#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

// Sets an environment variable (or unsets it, for none) for as long as this lives, then puts the
// old value back: the other tests of the binary keep the environment they were started in.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
    if (const char* old = std::getenv(name)) {
      m_old = old;
    }
    Set(value);
  }
  // A null text unsets the variable.
  ScopedVariable(const char* name, const char* value)
      : ScopedVariable(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt) {}
  ~ScopedVariable() { Set(m_old); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& value) const {
    if (value) {
      setenv(m_name, value->c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }

  const char* m_name;
  std::optional<std::string> m_old;
};

}  // namespace testing_support
