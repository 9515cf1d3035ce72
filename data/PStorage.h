#pragma once

#include <cstdint>
#include <functional>

#include "framework/GSingletonMono.h"

// The save cycle. Load reads every persistent manager from the preference store; from then on (and
// never before, so that nothing unread is written over the stored state), on every fixed step of
// every scene, each manager is asked to save (it writes only what changed) and the store is
// flushed once when anything waits to reach the device, also the writes a screen made with a
// manager's own Save(false) since the last flush. Pausing, quitting and a scene change save and
// flush at once, so that what a scene changed is stored before the next one is built. A step in
// which nothing changed touches neither the store nor the device.
//
// The managers take part through the slots of E_MEMBER, whose order is the order in which they
// are loaded and saved; each joins its slot (Join) from the game's set-up. Cloud saves are switched
// off: they are refused.
class PStorage : public GSingletonMono<PStorage> {
 public:
  // The persistent managers, in the order of loading and saving.
  enum E_MEMBER : int {
    User,
    WorldMap,
    BattleZone,
    Item,
    Lab,
    Quest,
    Shop,
    MailBox,
    Tutorial,
    GameEvent,  // loaded only: it saves itself when one of its rewards is claimed
    MemberCount,
  };

  // How the cycle reaches a manager; without save, the manager is loaded only.
  struct Member {
    void (*load)(bool cloud) = nullptr;
    bool (*save)(bool cloud) = nullptr;
  };
  // A manager with Load(cloud) and Save(cloud), reached through its Inst().
  template <class Manager>
  static Member SavedMember() {
    return {[](bool cloud) { Manager::Inst().Load(cloud); },
            [](bool cloud) { return Manager::Inst().Save(cloud); }};
  }
  static void Join(E_MEMBER slot, Member member);

  // Reads every manager that joined, in slot order; a manager is created here if it is not yet.
  void Load();
  // Asks every saved manager to write what changed, each one even when an earlier one wrote; true
  // when any wrote. Nothing is flushed.
  bool Save();
  // Save, then flushes the store at once when any writes wait for it (nothing before Load). A
  // scene's pause handler that stores more calls it after doing so.
  void SaveToDevice();

  bool enableCloud() const { return false; }
  bool LoadCloud(const std::function<void(bool)>& callback);
  bool SaveCloud(const std::function<void(bool)>& callback);

  // After a flush that failed (the store logs it), the next try of the fixed steps comes this many
  // steps later, so that a full disk costs one log line a second.
  static constexpr int kRetrySteps = 50;

 protected:
  void OnCreate() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Saves and flushes once the stored state is read.
  void Keep(bool atOnce);
  // Flushes when writes wait; unless at once, not before the retry wait after a failure is over.
  void Flush(bool atOnce);

  bool m_IsLoaded = false;
  std::int64_t m_nNextTry = 0;  // the fixed step of the next flush after a failure
};
