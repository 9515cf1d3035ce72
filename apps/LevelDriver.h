#pragma once

#include <nlohmann/json.hpp>

#include "puzzle/PPlayManager.h"
#include "puzzle/PScenePlay.h"

namespace platform {
class HeadlessBackend;
}

// Plays a level headless through the same paths a player's level takes: the "Level" scene, touches
// on the blocks and whole frames.
class LevelDriver {
 public:
  static constexpr int kDefaultMaxFrames = 60 * 60;
  // A bonus phase may run far longer than a cascade: the longest over the shipped stages, each won
  // with every move left, ran about 8,700 frames (its specials keep making new ones on four-colour
  // boards); this allows four times that.
  static constexpr int kBonusMaxFrames = 10 * 60 * 60;

  explicit LevelDriver(platform::HeadlessBackend& backend) : m_backend(backend) {}

  // Makes the stage id the progress store's stage to play, as the map's level popup does (the
  // store's stage table is built first when no map has built it yet).
  static void ChooseStage(int nStageID);
  // Enters the "Level" scene for the progress store's stage to play, or for a level chosen outside
  // the map; false when it cannot be loaded (back to the map).
  bool Play(PScenePlay::Choice choice = {});
  bool PlayStage(int nStageID);
  // A press on the block at (x1, y1), a drag towards the neighbour (x2, y2) and a release; false
  // when the cells are not neighbours or the first holds no block.
  bool Swap(int x1, int y1, int x2, int y2);
  // Runs frames until the level waits for input again or has ended; the frames run, or -1 when it
  // still had not after maxFrames.
  int UntilIdle(int maxFrames);
  // The running level's bonus phase has begun (and the level is not yet won).
  static bool InBonusPhase();
  // Closes the mid-level gift when it shows, as a player who does not want it would: a tap on its
  // close button. True when it did.
  bool CloseGift();
  // Test aids. Win: the running level is won by the test panel's win operation while it waits
  // for input, through its bonus phase to the clear popup. Lose: its moves are spent (set to 0
  // and the level put into Failure) and every offer of more moves is closed, up to the fail popup;
  // early stages give free moves instead and play goes on. The frames run, or -1 when the level did
  // not get there within maxFrames.
  int Win(int maxFrames);
  int Lose(int maxFrames);
  // State, score, moves left, combo, mission counts and targets, success.
  static nlohmann::json State();
  static const char* StateName(int nState);

 private:
  // Runs frames until done() holds; the frames run, or -1 after maxFrames.
  template <class Done>
  int RunUntil(int maxFrames, Done done);
  // Brings the level to wait for input and wins it through the test panel's operation.
  bool WinFromIdle(int maxFrames);

  platform::HeadlessBackend& m_backend;
};
