#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/PUIBase.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"

// The moves and score panel of the level's HUD: the moves left, the score with its bar, the three
// star marks on the bar at the level's thresholds (apart even where two thresholds are close) and
// the star-rating object of the grade reached.
// It polls the level on every fixed step and redraws only what changed.
class PHudMoves : public PUIBase {
 public:
  static constexpr float GRADE_POS_BEGIN = 0.0f;
  static constexpr float GRADE_POS_WIDTH = 426.0f;
  // Star marks stay at least this many mark widths apart, centre to centre.
  static constexpr float GRADE_MARK_SPACING = 1.15f;
  static constexpr const char* kRatingPathPrefix = "Prefabs/Score Rating-";

  // Set by the scene that holds the panel.
  platform::Ref<platform::GameObject> holderGrade;
  platform::Ref<platform::Label> lbMoves;
  platform::Ref<platform::Label> lbScore;
  platform::Ref<platform::Sprite> sprScoreRating;
  platform::Ref<platform::ProgressBar> sldScore;
  std::array<platform::Ref<platform::Sprite>, 3> sprGrade;

  platform::Ref<platform::GameObject> goGrade;
  int prevGrade = 0;
  int mapScore = 0;
  std::array<int, 3> step{};

  // At every level start: takes the target score and the thresholds of the level and places the
  // star marks.
  void Init();
  void SetMoves(int moves);
  void SetScore(int score);
  // Adds the moves to the running level one at a time, BOOSTER_MOVE_INC_DELAY apart, holding the
  // player's input meanwhile; a new run of the level ends it. moveInc starts it.
  platform::Routine OnMoveInc(int nValue);
  void moveInc(int nValue) { StartRoutine(OnMoveInc(nValue)); }

  static std::string RatingPath(int grade) { return kRatingPathPrefix + std::to_string(grade); }
  // Where the star marks sit along the bar, in its units: each at its threshold's share of the
  // bar's width, unless marks would come closer than the spacing. Then those marks are spread the
  // spacing apart around where their thresholds put them, in threshold order, and kept within the
  // bar (or as far past its end as a threshold beyond it reaches).
  static std::array<float, 3> MarkPositions(const std::array<int, 3>& steps, float spacing);

 protected:
  void FixedUpdate() override;

 private:
  // The grade that the bar shows now.
  int ShownGrade() const;
  void ShowRating(int grade);

  std::optional<int> m_shownMoves;
  std::optional<int> m_shownScore;
};
