#pragma once

#include "framework/PUIBase.h"
#include "platform/Label.h"
#include "platform/Object.h"

// A currency counter of the map's HUD: the player's clovers or berries with thousands
// separators. It polls the profile on every fixed step and redraws only when the balance changed.
class PHudCurrency : public PUIBase {
 public:
  enum class E_KIND { Clover, Berry };

  explicit PHudCurrency(E_KIND kind) : m_kind(kind) {}

  platform::Ref<platform::Label> lbCount;
  // The balance last drawn; -1 so that the first step draws.
  int cacheCount = -1;

 protected:
  void FixedUpdate() override;

 private:
  int Balance() const;

  E_KIND m_kind;
};
