/*
 * Small float vectors for 2D and 3D maths, passed and returned by value, so the arithmetic yields
 * new vectors and leaves its operands unchanged.
 */
#pragma once

#include <cmath>

namespace platform {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  // Exact, with no tolerance: values that differ only by rounding are unequal, and a NaN component
  // makes a vector unequal even to itself.
  friend bool operator==(Vec2 a, Vec2 b) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
  // For example, {2, 3, 6} gives sqrt(4 + 9 + 36) = 7.
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static Vec3 One() { return {1, 1, 1}; }
};

}  // namespace platform
