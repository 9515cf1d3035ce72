#pragma once

#include <functional>
#include <string>

#include "platform/Button.h"
#include "platform/Vector.h"

namespace platform {
class GameObject;
class Label;
class Sprite;
}  // namespace platform

// The pieces the game's screens and popups are built from, in UI units of the design screen:
// children at a position, sprites of a size, labels that read at a size, buttons, panels sized to
// what they hold, a popup's window and its title row with the close button, and rows of stars.
namespace PUILayout {

// How a label reads: the width its texts must fit in and their size.
struct Look {
  float width = 300;
  int fontSize = 28;
};
constexpr platform::Vec2 kScreen = {720, 1280};
constexpr platform::Vec2 kButton = {220, 90};
constexpr platform::Vec2 kCloseButton = {64, 64};
constexpr Look kTitle = {520, 52};
// The title of a narrow popup, and of a popup with a close button: narrow enough for the button
// beside it.
constexpr Look kNarrowTitle = {400, 52};
constexpr Look kBody = {540, 28};
constexpr Look kSmallBody = {560, 22};
constexpr Look kButtonText = {200, 30};
// The room between a popup's window edge and what it holds, and between an inner panel's edge
// and its content.
constexpr float kWindowMargin = 28;
constexpr float kPanelMargin = 14;

platform::GameObject& Child(platform::GameObject& parent, std::string name,
                            platform::Vec3 position = {});
platform::Sprite& AddSprite(platform::GameObject& object, std::string spriteName,
                            platform::Vec2 size = {100, 100});
// A label of its own under the parent, showing the localisation key's text when one is given.
platform::Label& AddLabel(platform::GameObject& parent, std::string name, platform::Vec3 position,
                          std::string key = {}, Look look = kBody);
// An amount beside what it counts: an icon at the position and a label of the look just right of
// it, its text starting at the icon.
platform::Label& AddIconAmount(platform::GameObject& parent, std::string iconName,
                               std::string iconSprite, platform::Vec2 iconSize,
                               std::string labelName, platform::Vec3 position, Look look);
// A button under the parent that runs the handler when clicked, drawn as the sprite.
platform::GameObject& AddButton(platform::GameObject& parent, std::string name,
                                platform::Vec3 position, platform::Button::Handler handler,
                                platform::Vec2 size = kButton, std::string sprite = "Button");
// A button with a label whose click sends the message to the popup's root, where the popup
// handles it.
platform::GameObject& AddPopupButton(platform::GameObject& parent, platform::GameObject& popup,
                                     std::string name, platform::Vec3 position, std::string key,
                                     std::string message, platform::Vec2 size = kButton,
                                     Look look = kButtonText);
// A popup's title row under the parent at the height: the title in the middle and the round close
// button at the row's right end, which sends "OnClose" to the popup.
void AddTitleRow(platform::GameObject& parent, platform::GameObject& popup, float y,
                 std::string key);

// Sizes the panel (a sprite) to hold everything below its object with the margin on every side,
// centred on the object: what it holds is laid out around the object's origin. Everything is the
// sprites and labels of all the objects below, hidden ones too (a group shown later must fit as
// well), at their local positions and scales (rotations are not taken into account).
void FitPanel(platform::Sprite& panel, float margin);
// An inner panel under the parent: a group drawn as the sprite under what the content function
// builds in it, and sized to hold that with the margin.
platform::GameObject& AddPanel(platform::GameObject& parent, std::string name,
                               platform::Vec3 position,
                               const std::function<void(platform::GameObject&)>& content,
                               std::string sprite = "Panel (Inner)", float margin = kPanelMargin);
// A full-screen overlay's root, drawn as the sprite: its hit area takes the touches meant for what
// lies below it.
platform::Sprite& Backdrop(platform::GameObject& root, std::string sprite,
                           platform::Vec2 size = kScreen);
// A template builder of a popup: its root over its window (the sprite), whose hit area
// takes the touches meant for what lies below it all over the screen, the content, and the window
// sized to hold it.
std::function<void(platform::GameObject&)> Window(
    std::string sprite, std::function<void(platform::GameObject&)> content);

// A row of star places centred on the parent's origin, a pitch apart: the first count of them get
// a star of the sprite, so a row of lit stars laid over a row of empty ones shows a grade.
void AddStarRow(platform::GameObject& parent, int places, int count, const std::string& sprite,
                platform::Vec2 size, float pitch);

}  // namespace PUILayout
