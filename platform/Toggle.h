#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/TouchReceiver.h"

namespace platform {

// An on/off switch: a click flips it; every change of its value runs its change handlers in order,
// except one made with SetWithoutNotify (a screen drawing the switch from what it stands for).
class Toggle : public Component, public TouchReceiver {
 public:
  using Handler = std::function<void(bool isOn)>;

  bool isOn() const { return m_isOn; }
  void Set(bool isOn);
  void SetWithoutNotify(bool isOn) { m_isOn = isOn; }
  void AddOnChange(Handler handler) { m_onChange.push_back(std::move(handler)); }

  void OnClick() override { Set(!m_isOn); }
  void DumpState(nlohmann::json& out) const override;

 private:
  bool m_isOn = false;
  std::vector<Handler> m_onChange;
};

}  // namespace platform
