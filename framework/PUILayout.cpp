#include "framework/PUILayout.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Sprite.h"
#include "platform/World.h"

namespace PUILayout {

using platform::GameObject;

GameObject& Child(GameObject& parent, std::string name, platform::Vec3 position) {
  GameObject& child = parent.world().Create(std::move(name), &parent);
  child.transform().SetLocalPosition(position);
  return child;
}

platform::Sprite& AddSprite(GameObject& object, std::string spriteName, platform::Vec2 size) {
  auto& sprite = object.AddComponent<platform::Sprite>();
  sprite.spriteName = std::move(spriteName);
  sprite.width = size.x;
  sprite.height = size.y;
  return sprite;
}

platform::Label& AddLabel(GameObject& parent, std::string name, platform::Vec3 position,
                          std::string key, Look look) {
  auto& label = Child(parent, std::move(name), position).AddComponent<platform::Label>();
  label.width = look.width;
  label.height = static_cast<float>(look.fontSize) * 1.4f;
  label.fontSize = look.fontSize;
  if (!key.empty()) {
    label.SetKey(std::move(key));
  }
  return label;
}

GameObject& AddButton(GameObject& parent, std::string name, platform::Vec3 position,
                      platform::Button::Handler handler, platform::Vec2 size) {
  GameObject& button = Child(parent, std::move(name), position);
  AddSprite(button, "Button", size);
  button.AddComponent<platform::HitArea>(size);
  button.AddComponent<platform::Button>().SetOnClick(std::move(handler));
  return button;
}

void AddPopupButton(GameObject& parent, GameObject& popup, std::string name,
                    platform::Vec3 position, std::string key, std::string message,
                    platform::Vec2 size, Look look) {
  GameObject& button = AddButton(
      parent, std::move(name), position,
      [target = platform::Ref<GameObject>(popup), message = std::move(message)] {
        if (target) {
          target->SendMessage(message);
        }
      },
      size);
  AddLabel(button, "Label", {}, std::move(key), look);
}

void AddCloseButton(GameObject& parent, GameObject& popup, platform::Vec3 position) {
  AddPopupButton(parent, popup, "Button (Close)", position, "Popup_Close", "OnClose", {110, 64},
                 {96, 24});
}

void Backdrop(GameObject& root, std::string sprite, platform::Vec2 window) {
  root.AddComponent<platform::HitArea>(kScreen);
  AddSprite(root, std::move(sprite), window);
}

}  // namespace PUILayout
