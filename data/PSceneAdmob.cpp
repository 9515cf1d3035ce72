/*
 * Builds a pass-through scene that clears the test-level flag, waits and loads the next scene.
 */
#include "data/PSceneAdmob.h"

#include "data/PUserManager.h"
#include "platform/Engine.h"

void PSceneAdmob::RegisterScene(platform::SceneManager& scenes) {
  scenes.Register(kSceneName, [](platform::World& world) {
    world.Create("SceneAdmob").AddComponent<PSceneAdmob>();
  });
}

void PSceneAdmob::Start() {
  PUserManager::Inst().IsTestLevel = false;
  OnShowAds();
}

void PSceneAdmob::OnShowAds() {
  StartRoutine(WaitAndGoOn());
}

platform::Routine PSceneAdmob::WaitAndGoOn() {
  // Suspends only this routine; the load follows once the wait has ended.
  co_await platform::Seconds{kWaitSeconds};
  platform::Engine::Current().scenes().LoadScene(kNextScene);
}
