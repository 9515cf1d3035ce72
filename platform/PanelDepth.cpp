/*
 * Finds an object's depth by walking from it up through its parents; the first PanelDepth met
 * wins.
 */
#include "platform/PanelDepth.h"

#include "platform/GameObject.h"

namespace platform {

int PanelDepth::Of(const GameObject& object) {
  for (const GameObject* up = &object; up != nullptr; up = up->parent()) {
    if (const PanelDepth* panel = up->GetComponent<PanelDepth>()) {
      return panel->depth;
    }
  }
  return 0;
}

}  // namespace platform
