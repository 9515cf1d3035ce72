#pragma once

#include <string>

#include "platform/Button.h"
#include "platform/Vector.h"

namespace platform {
class GameObject;
class Label;
class Sprite;
}  // namespace platform

// The pieces the game's screens and popups are built from, in UI units of the design screen:
// children at a position, sprites of a size, labels that read at a size, buttons, and the root of
// a popup over its window.
namespace PUILayout {

// How a label reads: the width its texts must fit in and their size.
struct Look {
  float width = 300;
  int fontSize = 28;
};
constexpr platform::Vec2 kScreen = {720, 1280};
constexpr platform::Vec2 kButton = {220, 90};
constexpr Look kTitle = {520, 52};
constexpr Look kBody = {540, 28};
constexpr Look kSmallBody = {560, 22};
constexpr Look kButtonText = {200, 30};

platform::GameObject& Child(platform::GameObject& parent, std::string name,
                            platform::Vec3 position = {});
platform::Sprite& AddSprite(platform::GameObject& object, std::string spriteName,
                            platform::Vec2 size = {100, 100});
// A label of its own under the parent, showing the localisation key's text when one is given.
platform::Label& AddLabel(platform::GameObject& parent, std::string name, platform::Vec3 position,
                          std::string key = {}, Look look = kBody);
// A button under the parent that runs the handler when clicked.
platform::GameObject& AddButton(platform::GameObject& parent, std::string name,
                                platform::Vec3 position, platform::Button::Handler handler,
                                platform::Vec2 size = kButton);
// A button with a label whose click sends the message to the popup's root, where the popup
// handles it.
void AddPopupButton(platform::GameObject& parent, platform::GameObject& popup, std::string name,
                    platform::Vec3 position, std::string key, std::string message,
                    platform::Vec2 size = kButton, Look look = kButtonText);
// The small close button at a popup window's top right corner.
void AddCloseButton(platform::GameObject& parent, platform::GameObject& popup,
                    platform::Vec3 position);
// A popup's root over its window (a sprite of the given size): its hit area takes the touches
// meant for what lies below it, all over the screen.
void Backdrop(platform::GameObject& root, std::string sprite, platform::Vec2 window = kScreen);

}  // namespace PUILayout
