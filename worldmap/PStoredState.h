#pragma once

#include "framework/GSingletonMono.h"

// The player's stored state while the game runs: the profile, the booster inventory and the
// progress store are read from the preference store at start-up, and written back and flushed to
// the device on every scene change, when the application is paused and when it quits, so that no
// progress is lost. Kept across scene loads.
class PStoredState : public GSingletonMono<PStoredState> {
 public:
  // Reads the stored state of every manager and starts keeping it: hooks the scene changes of the
  // running engine.
  static void Install();

  static void LoadAll();
  // Each manager writes its keys when it has changed; the store is flushed once when any wrote
  // (or an earlier flush failed). True when something was written.
  static bool SaveAll();

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  bool m_IsFlushPending = false;
};
