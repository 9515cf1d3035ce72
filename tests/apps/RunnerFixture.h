#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "apps/ScriptRunner.h"

// The headless runner over the fixture's engine: each test adds the commands it drives, runs a
// script and reads what the commands printed.
template <class Base>
class RunnerFixture : public Base {
 protected:
  int Run(const std::string& script) {
    std::istringstream in(script);
    return runner.Run(in, "test.txt");
  }
  // The last line printed, as JSON.
  nlohmann::json LastLine() const {
    std::istringstream lines(out.str());
    std::string line;
    std::string last;
    while (std::getline(lines, line)) {
      last = line;
    }
    return nlohmann::json::parse(last);
  }

  std::ostringstream out;
  std::ostringstream err;
  ScriptRunner runner{this->backend(), out, err};
};
