#pragma once

#include <optional>
#include <string_view>

#include "platform/Component.h"
#include "platform/Label.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
}

// The test panel of developer (cheat) builds, placed in the map and the level scenes: it jumps to
// a stage, clears stages, changes the game speed, ends or shortens the level in play and grants
// hearts and currencies. In any other build it hides itself before its first frame, so none of its
// buttons can be reached.
//
// The two input boxes are labels whose text is what was typed: `jumpLv` (a stage id, or a count of
// stages to clear) and `gameSpeed`. A text that is not a number, or a number out of range, does
// nothing but write one debug-log line.
class TestEditLevel : public platform::Component {
 public:
  static constexpr std::string_view kJumpLvPath = "editbox (jumpLv)";
  static constexpr std::string_view kGameSpeedPath = "Input (GameSpeed)";
  static constexpr int kHeartGrant = 1;
  static constexpr int kCurrencyGrant = 50;
  // The highest game speed the panel sets; 0 would stop the fixed steps and the save cycle.
  static constexpr float kMaxGameSpeed = 100;

  platform::Ref<platform::Label> jumpLv;
  platform::Ref<platform::Label> gameSpeed;

  static void OnShowTestButton(platform::GameObject& btn) { SetShown(btn, true); }
  static void OnHideTestButton(platform::GameObject& btn) { SetShown(btn, false); }

  // The level in play: the in-level reward popup, one move left, won at once. Each acts only in
  // "Level" while the level's managers live; false where it did nothing.
  static bool OnInGameReward();
  static bool SetMoves();
  static bool SetStateClear();

  static void OnClickHeart();
  static void OnClickBerry();
  static void OnClickClover();

  // Clears the number of stages typed in `jumpLv` from the frontier on, each with a grade 1..3.
  void OnClearLevel();
  // Plays the stage id typed in `jumpLv` as the developer test level.
  void OnStartLv();
  // Sets the game speed to the number typed in `gameSpeed`: only finite values in (0, 100].
  void OnGameSpeed();
  // A rewarded video; once watched, the random-ads reward notice (when the game has it).
  void OnRewardShow();

  // Marks the frontier stage cleared with a grade drawn from 1 to 3 and moves the frontier on;
  // false, changing nothing, past the last stage or before the stage table is built (the frontier's
  // stage has no id then).
  static bool ClearFrontierStage();

 protected:
  void Awake() override;

 private:
  static void SetShown(platform::GameObject& object, bool IsShown);
  // The whole number typed in the box; none (with a debug line) for anything else.
  static std::optional<int> TypedInt(const platform::Ref<platform::Label>& box);
};
