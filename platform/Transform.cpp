/*
 * Converts between an object's space and the scene's by recursing up the parent chain. Nothing is
 * cached, so each call sees the current values of every ancestor and costs a step per level.
 * Points are scaled, then rotated, then moved; the inverse undoes this in the opposite order.
 */
#include "platform/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"

namespace platform {
namespace {

// Positive degrees turn x towards y: (1, 0) at 90 becomes about (0, 1).
Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) {
    return v;
  }
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vec3 Scale(Vec3 v, Vec3 s) {
  return {v.x * s.x, v.y * s.y, v.z * s.z};
}

// An axis with zero scale gives 0 instead of dividing by zero; the original coordinate there
// cannot be recovered.
Vec3 Unscale(Vec3 v, Vec3 s) {
  auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {divide(v.x, s.x), divide(v.y, s.y), divide(v.z, s.z)};
}

}  // namespace

const Transform* Transform::ParentTransform() const {
  const GameObject* parent = m_owner.parent();
  return parent != nullptr ? &parent->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  // With scale 2, rotation 90 and position (10, 0), the point (1, 0) becomes (2, 0), then (0, 2),
  // then (10, 2).
  Vec3 p = Rotate(Scale(local, m_localScale), m_localRotation) + m_localPosition;
  const Transform* parent = ParentTransform();
  return parent != nullptr ? parent->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* parent = ParentTransform();
  // The ancestors are undone first, outermost to innermost, before this object's own values.
  const Vec3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
  return Unscale(Rotate(inParent - m_localPosition, -m_localRotation), m_localScale);
}

Vec3 Transform::TransformDirection(Vec3 local) const {
  return Rotate(local, rotation());
}

Vec3 Transform::position() const {
  const Transform* parent = ParentTransform();
  return parent != nullptr ? parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* parent = ParentTransform();
  m_localPosition = parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

Vec3 Transform::lossyScale() const {
  const Transform* parent = ParentTransform();
  return parent != nullptr ? Scale(parent->lossyScale(), m_localScale) : m_localScale;
}

// Angles add up without wrapping: 270 under 180 gives 450.
float Transform::rotation() const {
  const Transform* parent = ParentTransform();
  return parent != nullptr ? parent->rotation() + m_localRotation : m_localRotation;
}

}  // namespace platform
