#pragma once

#include <optional>

#include "framework/PUIPopup.h"
#include "platform/Label.h"
#include "platform/Object.h"

// The offer of the next world, shown when the current world is cleared and the next one is not
// open yet: its price in clovers and a button that buys and enters it.
class PUIPopupWorldMapNext : public PUIPopup {
 public:
  PUIPopupWorldMapNext();

  platform::Ref<platform::Label> lbNeedStar;

  // The clovers that open the world after the current one: the "next world open star" of the
  // current world's row; none when the world table has no row for it.
  static std::optional<int> WorldNeedStar();

  // Shows the offer with its price.
  void Offer();
  // Buys and enters the next world, or shows the not-enough-clover notice.
  void OnNext();
};
