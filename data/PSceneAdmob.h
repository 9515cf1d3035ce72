#pragma once

#include "platform/Component.h"
#include "platform/SceneManager.h"

// The controller of the "Admob" scene, through which every return from a level passes: it shows
// nothing, waits 0.1 s of game time and loads "Map".
class PSceneAdmob : public platform::Component {
 public:
  static constexpr const char* kSceneName = "Admob";
  static constexpr const char* kNextScene = "Map";
  static constexpr double kWaitSeconds = 0.1;

  // Registers the scene's builder under "Admob".
  static void RegisterScene(platform::SceneManager& scenes);

  // Starts the wait again; a scene button may call it.
  void OnShowAds();

 protected:
  void Start() override;

 private:
  platform::Routine WaitAndGoOn();
};
