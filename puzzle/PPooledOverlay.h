#pragma once

#include <string_view>

#include "platform/GameObject.h"

// One object taken from the object pool while a flag is on and given back when it goes off: the
// overlays of a cell (board, bubble, water, markers) and the grill of a block.
class PPooledOverlay {
 public:
  bool on() const { return static_cast<bool>(m_object); }
  platform::GameObject* object() const { return m_object.get(); }

  // On: a pooled instance of the template as a child of the parent at local position 0 and
  // scale 1, shown. Off: the instance goes back to the pool. Setting the present state again
  // changes nothing.
  void Set(bool on, std::string_view path, platform::GameObject& parent);
  void Release();

 private:
  platform::Ref<platform::GameObject> m_object;
};
