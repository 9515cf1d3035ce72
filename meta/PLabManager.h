#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PConfig.h"
#include "data/PLab.h"
#include "framework/GCryptValue.h"
#include "framework/GSingletonMono.h"
#include "framework/PRemainTime.h"
#include "meta/PLabStatus.h"
#include "platform/GameRandom.h"
#include "platform/RandomSource.h"

// The laboratory: nine timed production nodes, node n making the product of row n of the lab
// table. A node opens when the player level reaches its row's level (or earlier, for berries),
// produces for the row's minutes, and when its countdown runs out, on the next fixed step while
// the game runs (after a load, the first one), a draw against the row's success chance decides
// whether the product succeeded or failed. A product is collected into the mail box and the node
// starts again; a failed node restarts for free; clovers finish a running node at once, and that
// always succeeds. Every running node has a local notification of its end while notices are on.
// A node without a table row stays closed.
class PLabManager : public GSingletonMono<PLabManager> {
 public:
  static constexpr int kNodeCount = PConfig::LAB_NODE_COUNT;
  static constexpr std::string_view kKeyIsOpenPopup = "tkw_lab_isOpenPopup";
  static constexpr std::string_view kKeyListStatus = "tkw_lab_listStatus";

  // What came of a player's action on a node.
  enum class E_RESULT {
    Done,
    NotEnough,  // the balance does not pay the price: nothing changed
    Refused,    // the node is not in the state the action needs, or has no row: nothing changed
  };

  // Raised by every state change made through SetStatus and by opening by level; cleared by a
  // load or save.
  bool changed = false;

  // Stored and loaded; nothing else reads it.
  bool isOpenPopup() const { return m_cvOpenPopup->value(); }
  void isOpenPopup(bool value) { m_cvOpenPopup->value(value); }

  // The nodes that succeeded or failed, all nine counted.
  int GetBadgeCount() const;
  // Opens, by the player level, every closed node not yet marked new whose row's level is
  // reached: it produces from now on and is marked new. No notice is scheduled. The number opened.
  int IsNewNode();
  // Takes the new mark from every node whose row's level the player has reached.
  void ClearNewNode();
  // The node's record; none for a number outside the nodes.
  PLabStatus* Get(int n);
  // The node's table row; none when the table has no row n.
  static const PLab* Row(int n);
  // Whole seconds left on the node's countdown; 0 for a number outside the nodes.
  int GetRemainSeconds(int n) const;
  // The node's countdown runs from now for its row's minutes.
  void ResetTime(int n);
  // The one way the screen changes a node's state: a success counts a completed job and cancels
  // the node's notice, a restart (resetTime) starts the countdown again, a running node gets its
  // notice.
  void SetStatus(int n, PLabStatus::E_TYPE type, bool resetTime);
  // Schedules the notice of every running node again (notices were switched on).
  void Notification();

  // --- The player's actions, shared by the screen and the runner ---
  // Opens a closed node for LAB_UNLOCK_BERRY berries, also before its level.
  E_RESULT UnlockByBerry(int n);
  // Finishes a running node at once for its row's clovers.
  E_RESULT FinishByClover(int n);
  // Collects a succeeded node's product into the mail box and starts the node again. A node that
  // is not waiting to be collected posts nothing, so a second tap credits nothing.
  E_RESULT Receive(int n);
  // Starts a failed node again, for free.
  E_RESULT Retry(int n);

  // For its lifetime the protected values read and written are masked with the laboratory's own
  // draws: the screen reads the nodes and their rows on every step in every scene, and that must
  // never shift the play's draws.
  [[nodiscard]] platform::ScopedGameRandom Masking() const {
    return platform::ScopedGameRandom(m_maskRandom);
  }

  // The key of the node's notice id.
  static std::string _GetPlayerPrefsID(int idx);

  void Load(bool cloud);
  bool Save(bool cloud);

  // Refills the list from the stored record texts, in node order: a record that cannot be read is
  // a default closed one (debug line), so every other node keeps its place.
  static void String2Value(std::vector<PLabStatus>& dst, const std::vector<std::string>& src);

 protected:
  void OnCreate() override;
  void FixedUpdate() override;

 private:
  bool IsNode(int n) const { return n >= 0 && n < static_cast<int>(m_listStatus.size()); }
  // The player level: the stage id of the furthest stage; -1 without a progress store.
  static int PlayerLevel();
  // Draws the outcome of every running node whose countdown ran out.
  void DrawExpired();
  void _AddNotification(int idx, int fireAfterSec);
  void _RemoveNotification(int idx);
  // The node is in the state and has a row.
  bool IsIn(int n, PLabStatus::E_TYPE type) const;

  // The masking draws of the laboratory's protected values: the laboratory is made, loaded,
  // saved and polled in every scene, and must not shift the play's draws. The outcome draw is the
  // game's.
  mutable platform::RandomSource m_maskRandom;
  // Made with the manager, masked by its own source.
  std::optional<GCryptValue<bool>> m_cvOpenPopup;
  std::vector<PLabStatus> m_listStatus;
  std::vector<PRemainTime> m_listTimer;
};
