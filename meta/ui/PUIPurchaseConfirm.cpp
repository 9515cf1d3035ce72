#include "meta/ui/PUIPurchaseConfirm.h"

PUIPurchaseConfirm::PUIPurchaseConfirm() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnYes", [this] { OnYes(); });
}

void PUIPurchaseConfirm::OnYes() {
  // The answer closes the popup, which may end this call's owner: it runs on a copy.
  if (const std::function<void()> yes = cbYes) {
    yes();
  }
}
