#pragma once

#include "platform/DesignScreen.h"
#include "platform/Vector.h"

namespace platform {

// Where the scene lands in a window or image. The scene is laid out on a portrait design screen of
// 720 by 1280 units with its centre at (0, 0) and y pointing up (the transforms turn
// counter-clockwise, as in a y-up space); the board's 70 units per cell fit nine cells across.
// The design screen is scaled to fit the pixels and centred, keeping its aspect: what is left over
// are bars at the sides or at the top and bottom.
class ScreenMapping {
 public:
  static constexpr Vec2 kDesignSize = DesignScreen::kSize;

  struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
  };

  ScreenMapping(int pixelWidth, int pixelHeight, Vec2 designSize = kDesignSize);

  int pixelWidth() const { return m_pixelWidth; }
  int pixelHeight() const { return m_pixelHeight; }
  // Pixels per scene unit.
  float scale() const { return m_scale; }
  // The pixels the design screen covers.
  PixelRect viewport() const { return m_viewport; }

  Vec2 ToPixels(Vec2 scene) const;
  Vec2 ToScene(Vec2 pixel) const;
  // A movement of the pointer in pixels as a movement in the scene.
  Vec2 DeltaToScene(Vec2 pixelDelta) const;

 private:
  int m_pixelWidth;
  int m_pixelHeight;
  float m_scale;
  PixelRect m_viewport;
  Vec2 m_center;  // the scene's origin, in pixels
};

}  // namespace platform
