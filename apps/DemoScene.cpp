/*
 * Builds a small demo scene in which a counter component on the root holds the state and the other
 * objects show or change it. A click travels from the button's hit area to DemoButton, on to
 * DemoCounter and into the label's text, while a coroutine counts seconds and moves the bar. The
 * counter is created first, because the button needs it and its references are filled in as the
 * label and bar come into being.
 */
#include "apps/DemoScene.h"

#include <nlohmann/json.hpp>

#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/Sprite.h"
#include "platform/TouchReceiver.h"

namespace {

// Both references may be empty: each is tested before use, and clicks and seconds go on counting
// without anything to show them.
class DemoCounter : public platform::Component {
 public:
  int clicks = 0;
  int seconds = 0;
  platform::Ref<platform::Label> clicksLabel;
  platform::Ref<platform::ProgressBar> bar;

  // The label is written only here, so its text before the first click is the one the scene gives
  // it, which must have the same form.
  void Click() {
    ++clicks;
    if (clicksLabel) {
      clicksLabel->SetText("Clicks: " + std::to_string(clicks));
    }
  }

  void DumpState(nlohmann::json& out) const override {
    out["clicks"] = clicks;
    out["seconds"] = seconds;
  }

 protected:
  void Start() override { StartRoutine(Tick()); }

 private:
  platform::Routine Tick() {
    while (true) {
      // Hands control back to the engine until a second has passed; without it this endless loop
      // would never let the frame finish.
      co_await platform::Seconds{1};
      ++seconds;
      if (bar) {
        // At 7 seconds the bar stands at 0.7, at 9 at 0.9, and at 10 it falls back to 0, so it
        // never shows a full 1. The cast is needed, as 7 / 10 in integers is 0.
        bar->SetValue(static_cast<float>(seconds % 10) / 10);
      }
    }
  }
};

// Holds the counter through a Ref, not a plain reference, so that a click can test whether it is
// still there.
class DemoButton : public platform::Component, public platform::TouchReceiver {
 public:
  explicit DemoButton(DemoCounter& counter) : m_counter(counter) {}
  void OnClick() override {
    if (m_counter) {
      m_counter->Click();
    }
  }

 private:
  platform::Ref<DemoCounter> m_counter;
};

// The position is relative to the parent, so a label created under the button moves along with it.
platform::Label& AddLabel(platform::World& world, platform::GameObject& parent, const char* name,
                          std::string text, int fontSize, platform::Vec3 position) {
  platform::GameObject& object = world.Create(name, &parent);
  object.transform().SetLocalPosition(position);
  platform::Label& label = object.AddComponent<platform::Label>();
  label.SetText(std::move(text));
  label.fontSize = fontSize;
  label.width = 600;
  return label;
}

}  // namespace

void RegisterDemoScene(platform::Engine& engine) {
  // Only stores the builder; the objects are created when the scene is loaded.
  engine.scenes().Register("Demo", [](platform::World& world) {
    platform::GameObject& root = world.Create("Demo");
    DemoCounter& counter = root.AddComponent<DemoCounter>();

    platform::Label& title = AddLabel(world, root, "Title", "Mossbury", 96, {0, 380, 0});
    title.color = {0.18f, 0.42f, 0.20f, 1};
    platform::Label& clicks = AddLabel(world, root, "Clicks", "Clicks: 0", 40, {0, -200, 0});
    clicks.color = {0.25f, 0.30f, 0.25f, 1};
    counter.clicksLabel = clicks;

    platform::GameObject& bar = world.Create("Progress", &root);
    bar.transform().SetLocalPosition({0, 0, 0});
    counter.bar = bar.AddComponent<platform::ProgressBar>();
    platform::Sprite& track = bar.AddComponent<platform::Sprite>();
    track.spriteName = "Demo_Bar";
    track.width = 480;
    track.height = 40;

    platform::GameObject& button = world.Create("Button", &root);
    button.transform().SetLocalPosition({0, -360, 0});
    platform::Sprite& face = button.AddComponent<platform::Sprite>();
    face.spriteName = "Demo_Button";
    face.width = 320;
    face.height = 110;
    // Uses the same 320 by 110 as the sprite above. Change both together, or the area that reacts
    // to touch no longer matches the one drawn.
    button.AddComponent<platform::HitArea>(platform::Vec2{320, 110});
    button.AddComponent<DemoButton>(counter);
    AddLabel(world, button, "Label", "Tap me", 48, {}).color = platform::Color::White();
  });
}
