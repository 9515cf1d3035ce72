/*
 * Ties a guide line to a popup layer by adding an anchor to its own object. The layer is found by
 * name, so it must exist before Start runs.
 */
#include "puzzle/TutoAnchorSet.h"

#include <string>

#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/World.h"

void TutoAnchorSet::Start() {
  guideLine = gameObject().GetComponent<platform::Widget>();
  platform::GameObject* layer = gameObject().world().FindByName(kLayerName);
  if (!guideLine || layer == nullptr) {
    // With both missing, only the widget is named.
    platform::DebugLog::Warning("Guide line " + gameObject().name() + ": " +
                                (guideLine ? "no layer " + std::string(kLayerName) : "no widget") +
                                " to anchor it; it stays in place");
    return;
  }
  gameObject().AddComponent<platform::Anchor>(m_side, m_offset, layer);
}
