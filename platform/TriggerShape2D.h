#pragma once

#include "platform/Vector.h"

namespace platform {

// A trigger area placed in the scene: a circle, or a box turned about the screen axis. Shapes are
// closed: two shapes whose edges just touch overlap.
class TriggerShape2D {
 public:
  // The axis-aligned rectangle that holds the shape.
  struct Bounds {
    Vec2 min;
    Vec2 max;
  };

  static TriggerShape2D Circle(Vec2 center, float radius);
  static TriggerShape2D Box(Vec2 center, Vec2 halfSize, float degrees);

  Vec2 center() const { return m_center; }
  Bounds bounds() const;
  bool Overlaps(const TriggerShape2D& other) const;

 private:
  enum class Kind { Circle, Box };

  TriggerShape2D(Kind kind, Vec2 center, Vec2 half)
      : m_kind(kind), m_center(center), m_half(half) {}

  bool CircleOverlapsBox(const TriggerShape2D& box) const;
  bool BoxOverlapsBox(const TriggerShape2D& other) const;
  // Half the length of this box's shadow on a unit axis.
  float HalfShadow(Vec2 axis) const;
  Vec2 axisX() const { return {m_cos, m_sin}; }
  Vec2 axisY() const { return {-m_sin, m_cos}; }

  Kind m_kind;
  Vec2 m_center;
  Vec2 m_half;  // a circle keeps its radius in x
  float m_cos = 1;
  float m_sin = 0;
};

}  // namespace platform
