#include "apps/DemoScene.h"

#include <nlohmann/json.hpp>

#include "platform/HitArea.h"
#include "platform/TouchReceiver.h"

namespace {

class DemoCounter : public platform::Component {
 public:
  int clicks = 0;
  int seconds = 0;

  void DumpState(nlohmann::json& out) const override {
    out["clicks"] = clicks;
    out["seconds"] = seconds;
  }

 protected:
  void Start() override { StartRoutine(Tick()); }

 private:
  platform::Routine Tick() {
    while (true) {
      co_await platform::Seconds{1};
      ++seconds;
    }
  }
};

class DemoButton : public platform::Component, public platform::TouchReceiver {
 public:
  explicit DemoButton(DemoCounter& counter) : m_counter(counter) {}
  void OnClick() override {
    if (m_counter) {
      ++m_counter->clicks;
    }
  }

 private:
  platform::Ref<DemoCounter> m_counter;
};

}  // namespace

void RegisterDemoScene(platform::Engine& engine) {
  engine.scenes().Register("Demo", [](platform::World& world) {
    platform::GameObject& root = world.Create("Demo");
    DemoCounter& counter = root.AddComponent<DemoCounter>();
    platform::GameObject& button = world.Create("Button", &root);
    button.AddComponent<platform::HitArea>();
    button.AddComponent<DemoButton>(counter);
  });
}
