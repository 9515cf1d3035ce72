/*
 * Runs the load and save functions that managers put into fixed slots, then flushes the
 * preferences. Every fixed step saves and flushes, while a scene change, pause or quit flushes
 * without regard to the retry delay. Nothing is saved until Load has run, so managers that are
 * still empty cannot overwrite stored data.
 */
#include "data/PStorage.h"

#include <array>
#include <cstdint>

#include "framework/GCryptPlayerPrefs.h"

namespace {

// The slots of the managers that joined, for the whole process.
std::array<PStorage::Member, PStorage::MemberCount> g_members;

}  // namespace

void PStorage::Join(E_MEMBER slot, Member member) {
  g_members.at(static_cast<std::size_t>(slot)) = member;
}

void PStorage::OnCreate() {
  platform::Engine::Current().scenes().AddSceneChangeListener([](std::string_view /*next*/) {
    if (IsValid()) {
      Inst().SaveToDevice();
    }
  });
}

void PStorage::Load() {
  for (const Member& member : g_members) {
    if (member.load != nullptr) {
      member.load(false);
    }
  }
  m_IsLoaded = true;
}

bool PStorage::Save() {
  bool wrote = false;
  for (const Member& member : g_members) {
    if (member.save != nullptr) {
      // The call stands left of the "or"; the other way round, the first write would skip every
      // later member's save.
      wrote = member.save(false) || wrote;
    }
  }
  return wrote;
}

void PStorage::SaveToDevice() {
  Keep(true);
}

bool PStorage::LoadCloud(const std::function<void(bool)>& /*callback*/) {
  return false;
}

bool PStorage::SaveCloud(const std::function<void(bool)>& /*callback*/) {
  return false;
}

void PStorage::FixedUpdate() {
  Keep(false);
}

void PStorage::OnApplicationPause(bool paused) {
  if (paused) {
    SaveToDevice();
  }
}

void PStorage::OnApplicationQuit() {
  SaveToDevice();
}

void PStorage::Keep(bool atOnce) {
  if (m_IsLoaded) {
    Save();
    Flush(atOnce);
  }
}

void PStorage::Flush(bool atOnce) {
  if (!GCryptPlayerPrefs::HasUnsavedWrites()) {
    return;
  }
  const std::int64_t step = platform::Engine::Current().time().fixedStepCount();
  if (!atOnce && step < m_nNextTry) {
    return;
  }
  // A failed write at step 500 holds off the next ordinary try until step 500 + kRetrySteps;
  // success lifts the delay.
  m_nNextTry = GCryptPlayerPrefs::Save() ? 0 : step + kRetrySteps;
}
