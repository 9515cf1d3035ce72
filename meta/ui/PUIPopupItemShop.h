#pragma once

#include <vector>

#include "framework/PUIPopup.h"
#include "platform/GameObject.h"

// The item shop: a window of tabs (the berry tab and the booster catalogue's tabs), one shown at a
// time. It only switches tabs and closes. A developer build's shop also hands out currencies: 100
// berries, clovers and hearts when it is made and at its debug button, all three back to 0 at the
// other.
class PUIPopupItemShop : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr int kDebugAmount = 100;

  PUIPopupItemShop() : PUIPopup(kEscapeFunc) {}

  bool debug = false;
  // The tabs' panels, in the order of their buttons.
  std::vector<platform::Ref<platform::GameObject>> tabs;

  void OnTab(std::size_t index);
  void OnClose() { Hide(); }
  // The debug build's currencies: each raised by 100, or all set to 0.
  static void AddCurrencies();
  static void ZeroCurrencies();

 protected:
  void Start() override;
};
