#pragma once

#include "platform/Component.h"
#include "platform/Grid.h"
#include "platform/Object.h"
#include "platform/TouchReceiver.h"

// A list window that a drag scrolls: it moves its vertical grid of rows up and down so that the
// rows below the window's lower edge come into view, never past the first row's place at the top
// nor past the last row's at the bottom. The window's own hit area takes the drags that begin
// on it between the rows' buttons. Only rows wholly inside the window take touches: a row cut
// off by its edges is not pressed through the window's frame.
class PUIScrollList : public platform::Component, public platform::TouchReceiver {
 public:
  PUIScrollList(platform::Grid& rows, float viewHeight);

  void OnDrag(platform::Vec2 delta) override;
  // Keeps the list within its bounds after its rows changed.
  void Clamp() { ScrollTo(m_fOffset); }
  // How far the list is scrolled down from its top, in UI units.
  float offset() const { return m_fOffset; }

 private:
  void ScrollTo(float offset);
  static void TakeTouches(platform::GameObject& row, bool inView);

  platform::Ref<platform::Grid> m_grid;
  float m_fViewHeight;
  float m_fTop;
  float m_fOffset = 0;
};
