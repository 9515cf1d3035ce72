#pragma once

#include <functional>
#include <string_view>

#include "framework/PUIPopup.h"
#include "platform/Label.h"
#include "platform/Object.h"

// The popup of the lock gate the frontier stands on: the gate opens once the player owns enough
// flowers (three-star stages, counted, not spent) or for a berry price. An opened gate takes the
// frontier one stage on.
class PUIPopupLevelLocked : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr int kBerryPrice = 20;
  static constexpr const char* kFlowerButton = "Animation/Button (Release by Flower)";
  static constexpr const char* kFlowerButtonDisabled =
      "Animation/Button (Release by Flower)_Disable";

  PUIPopupLevelLocked();

  platform::Ref<platform::Label> lbFlower;
  platform::Ref<platform::Label> lbNeedFlower;
  platform::Ref<platform::Label> lbNeedBerry;

  // The flowers that open gate number nLockNumber (1 for the first gate).
  static int FlowerPrice(int nLockNumber);

  // Fills the popup for gate number nLockNumber and shows it.
  void Init(int nLockNumber);
  // Opens the gate when enough flowers are owned.
  void OnReleaseByFlower();
  // Asks for the berry price.
  void OnReleaseByBerry();
  // Pays the berry price and opens the gate; with too few berries tells how many are missing.
  void OnRelease();
  void OnClose() { Hide(); }

  int lockNumber() const { return m_nLockNumber; }
  bool IsFlowerUnlock() const { return m_IsFlowerUnlock; }

 protected:
  void OnBackKey() override { OnClose(); }

 private:
  void OpenGate();
  void ShowNotEnoughBerry(int nBerry);
  void SetShown(const char* path, bool shown) const;

  int m_nLockNumber = 0;
  bool m_IsFlowerUnlock = false;
};
