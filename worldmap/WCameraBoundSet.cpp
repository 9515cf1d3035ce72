/*
 * Fits the map's drag container to a background image: the widget takes the image's size, and the
 * container's scale cancels the UI root's, found two parents up.
 */
#include "worldmap/WCameraBoundSet.h"

#include "platform/DebugLog.h"

namespace {

constexpr float kWidgetUnits = 500;

}  // namespace

platform::Widget* WCameraBoundSet::Bounds() const {
  return gameObject().GetComponent<platform::Widget>();
}

void WCameraBoundSet::SetCameraBound(const platform::Sprite& bgImg) {
  platform::GameObject* parent = gameObject().parent();
  uiRoot = parent != nullptr ? parent->parent() : nullptr;
  const float rootScale = uiRoot ? uiRoot->transform().lossyScale().x : 0;
  if (rootScale <= 0) {
    platform::DebugLog::Error("The map's drag region has no UI root to scale by");
    return;
  }
  // Root scale times this is always 1/500: a root scale of 0.004 gives 1 / 0.004 / 500 = 0.5.
  widgetScale = 1 / rootScale / kWidgetUnits;
  platform::Widget* container = Bounds();
  if (container == nullptr) {
    container = &gameObject().AddComponent<platform::Widget>();
  }
  container->width = static_cast<float>(static_cast<int>(bgImg.width));
  container->height = static_cast<float>(static_cast<int>(bgImg.height));
  transform().SetLocalScale({widgetScale, widgetScale, 0});
}
