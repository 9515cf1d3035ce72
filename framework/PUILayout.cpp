/*
 * Builds trees of UI objects from small helpers and sizes panels around their content. Child
 * creates each object, and the Add functions put sprites, labels, hit areas and buttons on it.
 * AddPanel and Window create their sprite first, run the content function, and only then let
 * FitPanel measure what was built. Buttons made for a popup reach it by message name through a
 * weak reference.
 */
#include "framework/PUILayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Sprite.h"
#include "platform/Widget.h"
#include "platform/World.h"

namespace PUILayout {

using platform::GameObject;
using platform::Vec2;

namespace {

constexpr float kCloseGap = 12;

// A box in an object's units.
struct Box {
  // Starting with min above max marks the box as empty, which keeps it distinct from a zero-sized
  // box at a point.
  Vec2 min{1, 1};
  Vec2 max{-1, -1};

  bool empty() const { return min.x > max.x || min.y > max.y; }
  // Grows to hold the other box too.
  void Add(const Box& other) {
    if (other.empty()) {
      return;
    }
    // The starting corners must not enter the minimum and maximum: joining 10..20 to them would
    // give 1..20.
    if (empty()) {
      *this = other;
      return;
    }
    min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
    max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
  }
};

// The box of the object's own widgets, in its own units.
Box OwnBox(const GameObject& object) {
  Box box;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    if (const auto* widget = dynamic_cast<const platform::Widget*>(&object.component(i))) {
      // A widget is taken to be centred on its object.
      const Vec2 half{widget->width / 2, widget->height / 2};
      box.Add({half * -1, half});
    }
  }
  return box;
}

// A box of the child's units in its parent's units.
Box InParent(const GameObject& child, const Box& box) {
  // The corner sorting below would turn the empty marker into a real box, 2 by 2 at scale 1.
  if (box.empty()) {
    return box;
  }
  const platform::Vec3 at = child.transform().localPosition();
  const platform::Vec3 scale = child.transform().localScale();
  const Vec2 a{at.x + box.min.x * scale.x, at.y + box.min.y * scale.y};
  const Vec2 b{at.x + box.max.x * scale.x, at.y + box.max.y * scale.y};
  // A negative scale swaps the corners: -10..30 at scale -1 gives 10 and -30, sorted back to
  // -30..10.
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// The box the widgets of everything below the object cover, in the object's units.
Box ContentBox(const GameObject& object) {
  // The object's own widgets are left out, so a panel's current size does not influence its new
  // one. Own and nested boxes of a child are joined in the child's units, then converted once.
  Box box;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const GameObject& child = object.child(i);
    Box childBox = OwnBox(child);
    childBox.Add(ContentBox(child));
    box.Add(InParent(child, childBox));
  }
  return box;
}

// The weak reference makes a click after the popup is gone do nothing.
platform::Button::Handler SendToPopup(GameObject& popup, std::string message) {
  return [target = platform::Ref<GameObject>(popup), message = std::move(message)] {
    if (target) {
      target->SendMessage(message);
    }
  };
}

}  // namespace

GameObject& Child(GameObject& parent, std::string name, platform::Vec3 position) {
  GameObject& child = parent.world().Create(std::move(name), &parent);
  child.transform().SetLocalPosition(position);
  return child;
}

platform::Sprite& AddSprite(GameObject& object, std::string spriteName, Vec2 size) {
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
  // Without a key the text is left for the caller to set, as for the label of AddIconAmount.
  if (!key.empty()) {
    label.SetKey(std::move(key));
  }
  return label;
}

platform::Label& AddIconAmount(GameObject& parent, std::string iconName, std::string iconSprite,
                               Vec2 iconSize, std::string labelName, platform::Vec3 position,
                               Look look) {
  constexpr float kGap = 8;
  AddSprite(Child(parent, std::move(iconName), position), std::move(iconSprite), iconSize);
  // Positions are centres, hence the half widths. An icon 40 wide at 0 and a label 100 wide put
  // the label's centre at 78, so it starts at 28, 8 past the icon's edge.
  const float x = position.x + iconSize.x / 2 + kGap + look.width / 2;
  platform::Label& label =
      AddLabel(parent, std::move(labelName), {x, position.y, position.z}, {}, look);
  label.alignment = platform::Label::Alignment::Left;
  return label;
}

GameObject& AddButton(GameObject& parent, std::string name, platform::Vec3 position,
                      platform::Button::Handler handler, Vec2 size, std::string sprite) {
  GameObject& button = Child(parent, std::move(name), position);
  AddSprite(button, std::move(sprite), size);
  button.AddComponent<platform::HitArea>(size);
  button.AddComponent<platform::Button>().SetOnClick(std::move(handler));
  return button;
}

GameObject& AddPopupButton(GameObject& parent, GameObject& popup, std::string name,
                           platform::Vec3 position, std::string key, std::string message, Vec2 size,
                           Look look) {
  GameObject& button =
      AddButton(parent, std::move(name), position, SendToPopup(popup, std::move(message)), size);
  AddLabel(button, "Label", {}, std::move(key), look);
  return button;
}

void AddTitleRow(GameObject& parent, GameObject& popup, float y, std::string key) {
  AddLabel(parent, "Label (Title)", {0, y, 0}, std::move(key), kNarrowTitle);
  // The title spans -200..200, so the button's centre lands at 200 + 12 + 32 = 244.
  const float x = kNarrowTitle.width / 2 + kCloseGap + kCloseButton.x / 2;
  AddButton(parent, "Button (Close)", {x, y, 0}, SendToPopup(popup, "OnClose"), kCloseButton,
            "Button (Close)");
}

void FitPanel(platform::Sprite& panel, float margin) {
  const Box box = ContentBox(panel.gameObject());
  if (box.empty()) {
    panel.width = 2 * margin;
    panel.height = 2 * margin;
    return;
  }
  // The sprite grows evenly around its object, so the farther side decides: content from -50 to
  // 120 with margin 14 gives a width of 2 * (120 + 14) = 268.
  panel.width = 2 * (std::max(std::abs(box.min.x), std::abs(box.max.x)) + margin);
  panel.height = 2 * (std::max(std::abs(box.min.y), std::abs(box.max.y)) + margin);
}

GameObject& AddPanel(GameObject& parent, std::string name, platform::Vec3 position,
                     const std::function<void(GameObject&)>& content, std::string sprite,
                     float margin) {
  GameObject& panel = Child(parent, std::move(name), position);
  platform::Sprite& look = AddSprite(panel, std::move(sprite), {});
  // Must run before FitPanel, which would otherwise find no children and size the panel to its
  // margins alone.
  content(panel);
  FitPanel(look, margin);
  return panel;
}

platform::Sprite& Backdrop(GameObject& root, std::string sprite, Vec2 size) {
  // Covers the whole screen whatever the sprite's size, so a small window still blocks touches
  // around it.
  root.AddComponent<platform::HitArea>(kScreen);
  return AddSprite(root, std::move(sprite), size);
}

std::function<void(GameObject&)> Window(std::string sprite,
                                        std::function<void(GameObject&)> content) {
  return [sprite = std::move(sprite), content = std::move(content)](GameObject& root) {
    // The sprite name is copied, not moved, so the builder can run again for another root.
    platform::Sprite& window = Backdrop(root, sprite, {});
    content(root);
    FitPanel(window, kWindowMargin);
  };
}

void AddStarRow(GameObject& parent, int places, int count, const std::string& sprite, Vec2 size,
                float pitch) {
  for (int i = 0; i < std::min(count, places); ++i) {
    // Centres on places rather than count, so a shorter row lines up with a full one: 3 places at
    // pitch 50 sit at -50, 0 and 50, and a count of 2 fills the first two.
    const float x = (static_cast<float>(i) - static_cast<float>(places - 1) / 2) * pitch;
    AddSprite(Child(parent, "Sprite (Star)-" + std::to_string(i + 1), {x, 0, 0}), sprite, size);
  }
}

}  // namespace PUILayout
