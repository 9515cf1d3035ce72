/*
 * Builds circles and turned boxes and tests whether two of them overlap. The test is chosen by the
 * two kinds, and box tests measure along the boxes' edge axes, unit vectors made from the stored
 * cosine and sine. Comparisons count equality as overlap, which keeps shapes closed.
 */
#include "platform/TriggerShape2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

}  // namespace

TriggerShape2D TriggerShape2D::Circle(Vec2 center, float radius) {
  // The radius fills both halves so that bounds() can use them as the reach on x and y.
  return {Kind::Circle, center, {radius, radius}};
}

TriggerShape2D TriggerShape2D::Box(Vec2 center, Vec2 halfSize, float degrees) {
  TriggerShape2D box{Kind::Box, center, halfSize};
  if (degrees != 0) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    box.m_cos = std::cos(radians);
    box.m_sin = std::sin(radians);
  }
  return box;
}

TriggerShape2D::Bounds TriggerShape2D::bounds() const {
  const Vec2 reach = m_kind == Kind::Circle ? m_half : Vec2{HalfShadow({1, 0}), HalfShadow({0, 1})};
  return {m_center - reach, m_center + reach};
}

bool TriggerShape2D::Overlaps(const TriggerShape2D& other) const {
  if (m_kind == Kind::Circle && other.m_kind == Kind::Circle) {
    const Vec2 apart = other.m_center - m_center;
    const float reach = m_half.x + other.m_half.x;
    // Squared lengths avoid a square root: radii 2 and 3 with centres 5 apart compare 25 with 25
    // and touch.
    return Dot(apart, apart) <= reach * reach;
  }
  if (m_kind == Kind::Circle) {
    return CircleOverlapsBox(other);
  }
  if (other.m_kind == Kind::Circle) {
    return other.CircleOverlapsBox(*this);
  }
  return BoxOverlapsBox(other);
}

bool TriggerShape2D::CircleOverlapsBox(const TriggerShape2D& box) const {
  // The circle's centre in the box's own axes, and the box's point nearest to it.
  const Vec2 apart = m_center - box.m_center;
  const Vec2 local{Dot(apart, box.axisX()), Dot(apart, box.axisY())};
  // The half sizes must not be negative, as std::clamp needs its low end not above its high end. A
  // centre inside the box is its own nearest point, so the gap is zero and the shapes overlap.
  const Vec2 nearest{std::clamp(local.x, -box.m_half.x, box.m_half.x),
                     std::clamp(local.y, -box.m_half.y, box.m_half.y)};
  const Vec2 gap = local - nearest;
  return Dot(gap, gap) <= m_half.x * m_half.x;
}

bool TriggerShape2D::BoxOverlapsBox(const TriggerShape2D& other) const {
  // Two boxes overlap unless their shadows part on one of their four edge axes.
  const Vec2 apart = other.m_center - m_center;
  for (const Vec2 axis : {axisX(), axisY(), other.axisX(), other.axisY()}) {
    // One axis with a gap proves the boxes apart, so the loop can stop there.
    if (std::abs(Dot(apart, axis)) > HalfShadow(axis) + other.HalfShadow(axis)) {
      return false;
    }
  }
  return true;
}

// Adds what each half edge contributes along the axis. Half sizes (2, 1) turned by 90 degrees
// reach about 2 * 0 + 1 * 1 = 1 along x.
float TriggerShape2D::HalfShadow(Vec2 axis) const {
  return m_half.x * std::abs(Dot(axisX(), axis)) + m_half.y * std::abs(Dot(axisY(), axis));
}

}  // namespace platform
