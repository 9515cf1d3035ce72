#pragma once

// What the level's popups ask of the level in play.
class PLevelPopupActions {
 public:
  virtual ~PLevelPopupActions() = default;

  // The level run going on now; a popup's late answer names the run in which it was asked.
  virtual int runID() const = 0;
  // Plays the level again from its start, in place, with a fresh board.
  virtual void RestartLevel() = 0;
  // Ends a running bonus phase as the level's own endings do (game speed back to 1).
  virtual void EndBonusPhase() = 0;
  // The mid-level gift has been paid for: the run goes on waiting for the player's input, if it
  // is still the given run and still waits for input.
  virtual void ResumeIdle(int nRunID) = 0;
};
