/*
 * Fits the design screen into a pixel area once, in the constructor; the conversions between
 * pixels and scene units then only read the scale and centre found there. A new output size takes
 * a new mapping.
 */
#include "platform/sdl/ScreenMapping.h"

#include <algorithm>
#include <cmath>

namespace platform {

ScreenMapping::ScreenMapping(int pixelWidth, int pixelHeight, Vec2 designSize)
    : m_pixelWidth(std::max(pixelWidth, 1)), m_pixelHeight(std::max(pixelHeight, 1)) {
  // The smaller ratio wins so that both sides fit: 540 by 1200 pixels give min(0.75, 0.9375) =
  // 0.75, a viewport of 540 by 960 with 120 pixels left above and below.
  m_scale = std::min(static_cast<float>(m_pixelWidth) / designSize.x,
                     static_cast<float>(m_pixelHeight) / designSize.y);
  const int w = static_cast<int>(std::lround(designSize.x * m_scale));
  const int h = static_cast<int>(std::lround(designSize.y * m_scale));
  m_viewport = {(m_pixelWidth - w) / 2, (m_pixelHeight - h) / 2, w, h};
  m_center = {static_cast<float>(m_viewport.x) + static_cast<float>(w) / 2,
              static_cast<float>(m_viewport.y) + static_cast<float>(h) / 2};
}

Vec2 ScreenMapping::ToPixels(Vec2 scene) const {
  return {m_center.x + scene.x * m_scale, m_center.y - scene.y * m_scale};
}

Vec2 ScreenMapping::ToScene(Vec2 pixel) const {
  return {(pixel.x - m_center.x) / m_scale, (m_center.y - pixel.y) / m_scale};
}

Vec2 ScreenMapping::DeltaToScene(Vec2 pixelDelta) const {
  return {pixelDelta.x / m_scale, -pixelDelta.y / m_scale};
}

}  // namespace platform
