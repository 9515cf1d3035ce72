#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/TouchReceiver.h"

namespace platform {

// A clickable widget: a click runs its handlers in the order they were added. A button that is not
// enabled for clicks (isEnabled false) ignores them; its object still takes the touch.
class Button : public Component, public TouchReceiver {
 public:
  using Handler = std::function<void()>;

  bool isEnabled = true;

  void AddOnClick(Handler handler) { m_onClick.push_back(std::move(handler)); }
  // Makes the handler the only one.
  void SetOnClick(Handler handler);
  void ClearOnClick() { m_onClick.clear(); }
  std::size_t handlerCount() const { return m_onClick.size(); }

  void OnClick() override;
  void DumpState(nlohmann::json& out) const override;

 private:
  std::vector<Handler> m_onClick;
};

}  // namespace platform
