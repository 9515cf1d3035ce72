/*
 * Computes the scale and offsets that centre a board horizontally. Compute works on the whole
 * board, while CellCentre and SlotPosition give unscaled positions inside the panels, with y
 * growing downwards on the board and so negative here.
 */
#include "puzzle/PBoardLayout.h"

#include <algorithm>

#include "data/PConfig.h"

PBoardLayout PBoardLayout::Compute(int width, int height, float panelWidth, float cameraAspect) {
  PBoardLayout layout;
  const float cell = PConfig::BLOCK_WIDTH;
  const float half = cell * 0.5f;
  // One extra cell of width is kept as a margin, and the scale never exceeds 1. With 9 columns and
  // a panel of 480, shrinking starts once a cell is wider than 48.
  layout.scale = std::min(1.0f, panelWidth / (static_cast<float>(width + 1) * cell));
  const float s = layout.scale;
  layout.yAdjustPosPuzzle =
      s * (static_cast<float>(height + 1) * PConfig::BLOCK_HEIGHT * 0.5f) * cameraAspect;
  const float h = s * static_cast<float>(width) * half;
  // The half-cell shift makes up for slots being placed by SlotPosition without the half cell that
  // CellCentre adds.
  layout.slotPanelPosition = {s * half - h, layout.yAdjustPosPuzzle - s * half, 0};
  layout.tilePanelPosition = {-h, layout.yAdjustPosPuzzle, 0};
  layout.slotClipSize = {static_cast<float>(width) * cell,
                         static_cast<float>(height) * PConfig::BLOCK_HEIGHT};
  // Slot 0 is centred on the origin, so 3 columns span -0.5 to 2.5 cells and their centre lies at
  // 1 cell.
  layout.slotClipCentre = {(layout.slotClipSize.x - cell) * 0.5f,
                           (PConfig::BLOCK_HEIGHT - layout.slotClipSize.y) * 0.5f};
  return layout;
}

platform::Vec3 PBoardLayout::CellCentre(int x, int y) {
  return {static_cast<float>(x) * PConfig::BLOCK_WIDTH + PConfig::BLOCK_WIDTH * 0.5f,
          -static_cast<float>(y) * PConfig::BLOCK_HEIGHT - PConfig::BLOCK_HEIGHT * 0.5f, 0};
}

platform::Vec3 PBoardLayout::SlotPosition(int x, int y) {
  return {static_cast<float>(x) * PConfig::BLOCK_WIDTH,
          -static_cast<float>(y) * PConfig::BLOCK_HEIGHT, 0};
}
