#include "worldmap/PStoredState.h"

#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "platform/Engine.h"
#include "worldmap/PWorldMapManager.h"

void PStoredState::Install() {
  LoadAll();
  Inst();
  platform::Engine::Current().scenes().AddSceneChangeListener(
      [](std::string_view /*nextScene*/) { SaveAll(); });
}

void PStoredState::LoadAll() {
  PUserManager::Inst().Load(false);
  PItemManager::Inst().Load(false);
  PWorldMapManager::Inst().Load(false);
}

bool PStoredState::SaveAll() {
  // Every manager saves, also after another one wrote.
  const bool user = PUserManager::Inst().Save(false);
  const bool items = PItemManager::Inst().Save(false);
  const bool progress = PWorldMapManager::Inst().Save(false);
  const bool wrote = user || items || progress;
  PStoredState& self = Inst();
  if (wrote || self.m_IsFlushPending) {
    // A flush that fails (the store logs it) is tried again at the next save.
    self.m_IsFlushPending = !GCryptPlayerPrefs::Save();
  }
  return wrote;
}

void PStoredState::OnApplicationPause(bool paused) {
  if (paused) {
    SaveAll();
  }
}

void PStoredState::OnApplicationQuit() {
  SaveAll();
}
