/*
 * Builds triangle meshes and checks them by area and extent, not by their exact triangles, so a
 * shape may be divided differently without failing.
 */
#include "platform/sdl/ShapeMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Shape;
using platform::ShapeMesh;
using platform::Vec2;
using Direction = platform::Sprite::FillDirection;

// Adds up half the cross product of two sides for every three points. The absolute value makes the
// winding irrelevant, but overlapping triangles would count twice.
float Area(const ShapeMesh& mesh) {
  float area = 0;
  const auto& t = mesh.triangles();
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vec2 a = t[i + 1] - t[i];
    const Vec2 b = t[i + 2] - t[i];
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

TEST(ShapeMeshTest, AFillCoversItsShareOfTheShape) {
  struct Case {
    Direction direction;
    float amount;
    float share;
  };
  const Case cases[] = {
      {Direction::Horizontal, 0.3f, 0.3f},
      {Direction::Vertical, 0.7f, 0.7f},
      {Direction::Radial360, 0.125f, 0.125f},
      {Direction::Radial360, 0.5f, 0.5f},
      {Direction::Radial360, 0.75f, 0.75f},
      {Direction::Horizontal, 0, 0},
      {Direction::Vertical, 1, 1},
  };
  ShapeMesh mesh;
  for (const Case& c : cases) {
    for (const bool invert : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.direction)) + " " + std::to_string(c.amount));
      mesh.Build(Shape::Rect, {100, 100}, {c.direction, c.amount, invert});
      // The full square is 10000, so an eighth of a turn must cover 1250. Inverting moves the fill
      // but keeps its area.
      EXPECT_NEAR(Area(mesh), c.share * 10000, 1);
    }
  }
}

TEST(ShapeMeshTest, EveryShapeStaysInsideItsBox) {
  ShapeMesh mesh;
  for (const char* name :
       {"rect", "rounded", "circle", "diamond", "triangle", "star", "heart", "hexagon"}) {
    SCOPED_TRACE(name);
    const std::optional<Shape> shape = ShapeMesh::ParseShape(name);
    ASSERT_TRUE(shape);
    mesh.Build(*shape, {80, 60});
    // At least a fifth of the box, 960 of 4800, so an empty or degenerate mesh fails.
    EXPECT_GT(Area(mesh), 80 * 60 * 0.2f);
    for (const Vec2 p : mesh.triangles()) {
      EXPECT_LE(std::abs(p.x), 40.01f);
      EXPECT_LE(std::abs(p.y), 30.01f);
    }
  }
  EXPECT_FALSE(ShapeMesh::ParseShape("blob"));
}

TEST(ShapeMeshTest, AnInvertedHorizontalFillGrowsFromTheRight) {
  ShapeMesh mesh;
  mesh.Build(Shape::Rect, {100, 100}, {Direction::Horizontal, 0.25f, true});
  for (const Vec2 p : mesh.triangles()) {
    // The box spans -50 to 50, so its right quarter starts at 25.
    EXPECT_GE(p.x, 25 - 1e-3);
  }
}

}  // namespace
