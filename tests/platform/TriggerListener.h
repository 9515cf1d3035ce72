#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/TriggerArea2D.h"
#include "platform/TriggerReceiver2D.h"

namespace trigger_test {

// Writes every trigger call its object hears as "Heard enter Other" into a shared journal, and
// runs an optional action after it.
class Listener : public platform::Component, public platform::TriggerReceiver2D {
 public:
  explicit Listener(std::vector<std::string>& journal) : m_journal(journal) {}

  std::function<void(platform::TriggerArea2D& other)> onEnter;
  std::function<void(platform::TriggerArea2D& other)> onStay;

  void OnTriggerEnter2D(platform::TriggerArea2D& other) override {
    Note("enter", other);
    if (onEnter) {
      onEnter(other);
    }
  }
  void OnTriggerStay2D(platform::TriggerArea2D& other) override {
    Note("stay", other);
    if (onStay) {
      onStay(other);
    }
  }
  void OnTriggerExit2D(platform::TriggerArea2D& other) override { Note("exit", other); }

 private:
  void Note(const char* phase, const platform::TriggerArea2D& other) {
    m_journal.push_back(gameObject().name() + " " + phase + " " + other.gameObject().name());
  }

  std::vector<std::string>& m_journal;
};

}  // namespace trigger_test
