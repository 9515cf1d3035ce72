#pragma once

#include "platform/Vector.h"

// Where the board's two panels go on the screen: the board is scaled down to fit the panel
// width, raised by half its height, and centred so that each slot sits on the centre of its tile.
// The slot panel shows its pieces only over the board's cells (its clip, in slot panel units), so
// a new block that drops in from above the top row appears as it enters the board.
struct PBoardLayout {
  static constexpr float kStagePanelWidth = 480;
  static constexpr float kEventPanelWidth = 456;

  float scale = 1;
  float yAdjustPosPuzzle = 0;
  platform::Vec3 slotPanelPosition;
  platform::Vec3 tilePanelPosition;
  platform::Vec2 slotClipCentre;
  platform::Vec2 slotClipSize;

  static PBoardLayout Compute(int width, int height, float panelWidth, float cameraAspect);
  // The centre of cell (x, y) in the tile panel, and the place of slot (x, y) in the slot panel.
  static platform::Vec3 CellCentre(int x, int y);
  static platform::Vec3 SlotPosition(int x, int y);
};
