#pragma once

#include "platform/Vector.h"

namespace platform {

class GameObject;

// Position, scale and rotation of an object relative to its parent. Rotation is about the screen
// axis (z), in degrees; the board and the UI are flat, so that is the only rotation that composes.
class Transform {
 public:
  explicit Transform(GameObject& owner) : m_owner(owner) {}

  Vec3 localPosition() const { return m_localPosition; }
  void SetLocalPosition(Vec3 position) { m_localPosition = position; }
  Vec3 localScale() const { return m_localScale; }
  void SetLocalScale(Vec3 scale) { m_localScale = scale; }
  float localRotation() const { return m_localRotation; }
  void SetLocalRotation(float degrees) { m_localRotation = degrees; }

  // The position in the scene's space, through every parent.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  // The scale through every parent.
  Vec3 lossyScale() const;
  float rotation() const;

  // Maps a point of this object's space into the scene's space, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Turns a direction given in this object's axes into the scene's (rotation only).
  Vec3 TransformDirection(Vec3 local) const;

 private:
  const Transform* ParentTransform() const;

  GameObject& m_owner;
  Vec3 m_localPosition;
  Vec3 m_localScale = Vec3::One();
  float m_localRotation = 0;
};

}  // namespace platform
