/*
 * Turns a shape, a size and a fill into a list of triangles around the origin, three points each,
 * with y up. Build has BuildOutline lay the corners into m_outline, then AddFan joins each edge to
 * m_fanCenter, and AddClipped cuts the triangles by the half-planes of a partial fill. The lists
 * are members that each Build clears and fills again, so a result lasts until the next call.
 */
#include "platform/sdl/ShapeMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kMaxClipped = 8;  // a triangle cut by two half-planes has at most five corners

Vec2 Direction(float radians) {
  return {std::cos(radians), std::sin(radians)};
}

float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

// Keeps the part of a convex polygon inside a half-plane (one pass of Sutherland-Hodgman).
int ClipPolygon(const std::array<Vec2, kMaxClipped>& in, int count, Vec2 normal, float offset,
                std::array<Vec2, kMaxClipped>& out) {
  // A point is inside when its dot product with the normal is at most the offset. Each edge gives
  // its start if that is inside, then the point where it crosses the border: distances of -1 and 3
  // put it at -1 / (-1 - 3) = 0.25 of the edge. A corner right on the border is kept once, without
  // a crossing.
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 a = in[i];
    const Vec2 b = in[(i + 1) % count];
    const float da = Dot(normal, a) - offset;
    const float db = Dot(normal, b) - offset;
    if (da <= 0 && kept < kMaxClipped) {
      out[kept++] = a;
    }
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
      if (kept < kMaxClipped) {
        out[kept++] = a + (b - a) * (da / (da - db));
      }
    }
  }
  return kept;
}

}  // namespace

std::optional<Shape> ShapeMesh::ParseShape(std::string_view name) {
  static constexpr std::pair<std::string_view, Shape> kNames[] = {
      {"rect", Shape::Rect},       {"rounded", Shape::Rounded},   {"circle", Shape::Circle},
      {"diamond", Shape::Diamond}, {"triangle", Shape::Triangle}, {"star", Shape::Star},
      {"heart", Shape::Heart},     {"hexagon", Shape::Hexagon},
  };
  for (const auto& [text, shape] : kNames) {
    if (text == name) {
      return shape;
    }
  }
  return std::nullopt;
}

// Adds segments + 1 points, both ends included; segments must be above zero, as it divides.
void ShapeMesh::AddArc(Vec2 center, Vec2 radius, float from, float to, int segments) {
  for (int i = 0; i <= segments; ++i) {
    const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
    const Vec2 d = Direction(angle);
    m_outline.push_back({center.x + d.x * radius.x, center.y + d.y * radius.y});
  }
}

void ShapeMesh::BuildOutline(Shape shape, Vec2 half) {
  m_outline.clear();
  // The centre must see each edge of the outline directly, or the fan's triangles would cover
  // ground outside the shape. The star is not convex, but the origin sees all its corners.
  m_fanCenter = {};
  switch (shape) {
    case Shape::Rect:
      m_outline.insert(
          m_outline.end(),
          {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}});
      break;
    case Shape::Rounded: {
      // A box of 100 by 40 gets a radius of 20 * 0.35 = 7 and arc centres at 43 and 13. The
      // straight sides come from joining the end of one arc to the start of the next.
      const float r = std::min(half.x, half.y) * 0.35f;
      const Vec2 inner{half.x - r, half.y - r};
      AddArc({inner.x, inner.y}, {r, r}, 0, kPi / 2, 6);
      AddArc({-inner.x, inner.y}, {r, r}, kPi / 2, kPi, 6);
      AddArc({-inner.x, -inner.y}, {r, r}, kPi, 1.5f * kPi, 6);
      AddArc({inner.x, -inner.y}, {r, r}, 1.5f * kPi, 2 * kPi, 6);
      break;
    }
    case Shape::Circle:
      AddArc({}, half, 0, 2 * kPi, 40);
      m_outline.pop_back();  // the last point repeats the first
      break;
    case Shape::Diamond:
      m_outline.insert(m_outline.end(), {{half.x, 0}, {0, half.y}, {-half.x, 0}, {0, -half.y}});
      break;
    case Shape::Triangle:
      m_outline.insert(m_outline.end(), {{0, half.y}, {-half.x, -half.y}, {half.x, -half.y}});
      // The mean of the three corners: (half.y - half.y - half.y) / 3.
      m_fanCenter = {0, -half.y / 3};
      break;
    case Shape::Star:
      for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart from the top, alternate between the tips and the notches
        // at 0.45 of the radius.
        const float radius = i % 2 == 0 ? 1.0f : 0.45f;
        const Vec2 d = Direction(kPi / 2 + static_cast<float>(i) * kPi / 5);
        m_outline.push_back({d.x * radius * half.x, d.y * radius * half.y});
      }
      break;
    case Shape::Heart:
      // The classic heart curve, 32 wide and about 29 high, scaled into the box.
      for (int i = 0; i < 40; ++i) {
        const float t = static_cast<float>(i) * 2 * kPi / 40;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y =
            13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve's y runs from -17 to about 12; adding 2.5 centres it and 14.5 is then half its
        // height. The minus on x makes the points run counter-clockwise like the other outlines.
        m_outline.push_back({-x / 16 * half.x, (y + 2.5f) / 14.5f * half.y});
      }
      break;
    case Shape::Hexagon:
      for (int i = 0; i < 6; ++i) {
        const Vec2 d = Direction(static_cast<float>(i) * kPi / 3);
        m_outline.push_back({d.x * half.x, d.y * half.y});
      }
      break;
  }
}

void ShapeMesh::Build(Shape shape, Vec2 size, const Fill& fill) {
  m_triangles.clear();
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  // The list is already cleared, so an empty fill leaves no triangles.
  if (amount <= 0) {
    return;
  }
  const Vec2 half{size.x / 2, size.y / 2};
  BuildOutline(shape, half);
  if (amount >= 1) {
    AddFan(nullptr, 0);
    return;
  }
  switch (fill.direction) {
    case Sprite::FillDirection::Horizontal: {
      // A fill of 0.25 on a width of 80 has the offset 20 - 40 = -20 and keeps x up to -20, the
      // left quarter. Inverted, -x up to -20 keeps x from 20 on, the right quarter.
      const HalfPlane cut = fill.invert ? HalfPlane{{-1, 0}, amount * size.x - half.x}
                                        : HalfPlane{{1, 0}, amount * size.x - half.x};
      AddFan(&cut, 1);
      break;
    }
    case Sprite::FillDirection::Vertical: {
      // The same cut along y: the fill rises from the bottom or, inverted, comes down from the
      // top.
      const HalfPlane cut = fill.invert ? HalfPlane{{0, -1}, amount * size.y - half.y}
                                        : HalfPlane{{0, 1}, amount * size.y - half.y};
      AddFan(&cut, 1);
      break;
    }
    case Sprite::FillDirection::Radial360: {
      // The swept angle, counter-clockwise from `low` to `high`, in pieces of at most half a turn
      // so that each piece is the meeting of two half-planes through the centre.
      const float sweep = amount * 2 * kPi;
      // The sweep starts at the top and goes clockwise, or counter-clockwise when inverted: 0.25
      // covers 0 to 90 degrees, the upper right quarter, and inverted 90 to 180.
      const float low = fill.invert ? kPi / 2 : kPi / 2 - sweep;
      const float high = low + sweep;
      // An amount of 0.75 runs from -180 to 90 degrees in two pieces, -180 to 0 and 0 to 90. In
      // each, the first half-plane keeps what lies counter-clockwise of a, the second what lies
      // clockwise of b.
      for (float from = low; from < high; from += kPi) {
        const Vec2 a = Direction(from);
        const Vec2 b = Direction(std::min(from + kPi, high));
        const HalfPlane sector[2] = {{{a.y, -a.x}, 0}, {{-b.y, b.x}, 0}};
        AddFan(sector, 2);
      }
      break;
    }
  }
}

void ShapeMesh::AddFan(const HalfPlane* planes, int planeCount) {
  const std::size_t count = m_outline.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The remainder joins the last corner back to the first, so outlines must not repeat their
    // first point at the end.
    const Vec2 triangle[3] = {m_fanCenter, m_outline[i], m_outline[(i + 1) % count]};
    AddClipped(triangle, planes, planeCount);
  }
}

void ShapeMesh::AddClipped(const Vec2 (&triangle)[3], const HalfPlane* planes, int planeCount) {
  std::array<Vec2, kMaxClipped> polygon{triangle[0], triangle[1], triangle[2]};
  std::array<Vec2, kMaxClipped> clipped{};
  int count = 3;
  // Each cut works on what the one before left, and an emptied polygon ends the loop.
  for (int p = 0; p < planeCount && count > 0; ++p) {
    count = ClipPolygon(polygon, count, planes[p].normal, planes[p].offset, clipped);
    polygon = clipped;
  }
  // A triangle cut by half-planes stays convex, so a fan from its first corner covers it: five
  // corners give three triangles, fewer than three give none.
  for (int i = 1; i + 1 < count; ++i) {
    m_triangles.insert(m_triangles.end(), {polygon[0], polygon[i], polygon[i + 1]});
  }
}

}  // namespace platform
