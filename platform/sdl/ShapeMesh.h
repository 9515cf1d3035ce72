#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Sprite.h"
#include "platform/Vector.h"

namespace platform {

// The shapes sprites are drawn as.
enum class Shape { Rect, Rounded, Circle, Diamond, Triangle, Star, Heart, Hexagon };

// How much of a shape shows: horizontal fills grow from the left (inverted: from the right),
// vertical fills from the bottom (inverted: from the top), radial fills clockwise from the top
// (inverted: counter-clockwise).
struct ShapeFill {
  Sprite::FillDirection direction = Sprite::FillDirection::Horizontal;
  float amount = 1;
  bool invert = false;
};

// Builds a shape as triangles filling a box centred on (0, 0), in the box's own units with y up,
// cut to a fill. The buffers are kept between builds, so building allocates nothing once they have
// grown to the largest shape.
class ShapeMesh {
 public:
  using Fill = ShapeFill;

  static std::optional<Shape> ParseShape(std::string_view name);

  void Build(Shape shape, Vec2 size, const Fill& fill = {});
  // Three points per triangle.
  const std::vector<Vec2>& triangles() const { return m_triangles; }

 private:
  // Points p with normal . p <= offset are kept.
  struct HalfPlane {
    Vec2 normal;
    float offset;
  };

  void BuildOutline(Shape shape, Vec2 half);
  void AddArc(Vec2 center, Vec2 radius, float from, float to, int segments);
  void AddFan(const HalfPlane* planes, int planeCount);
  void AddClipped(const Vec2 (&triangle)[3], const HalfPlane* planes, int planeCount);

  std::vector<Vec2> m_outline;
  Vec2 m_fanCenter;
  std::vector<Vec2> m_triangles;
};

}  // namespace platform
