#pragma once

#include "platform/Component.h"
#include "platform/TouchReceiver.h"
#include "platform/Vector.h"

class PBlockItem;

// A window of a tutorial step over one cell of the swap it shows: it passes the player's press to
// the block in the cell, and a drag only when it points at the swap's other cell.
class PTutorialTouch : public platform::Component, public platform::TouchReceiver {
 public:
  PTutorialTouch(int x, int y, int nPartnerX, int nPartnerY)
      : m_nX(x), m_nY(y), m_nPartnerX(nPartnerX), m_nPartnerY(nPartnerY) {}

  void OnPress(bool pressed) override;
  void OnDrag(platform::Vec2 delta) override;

  // The neighbour a drag from (x, y) points at, as the level reads a drag: along its larger

 private:
  PBlockItem* Block() const;

  int m_nX;
  int m_nY;
  int m_nPartnerX;
  int m_nPartnerY;
};
