#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/PUIBase.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/Sprite.h"

// The moves and score panel of the level's HUD: the moves left, the score with its bar, the three
// star marks on the bar at the level's thresholds and the star-rating object of the grade reached.
// It polls the level on every fixed step and redraws only what changed.
class PHudMoves : public PUIBase {
 public:
  static constexpr float GRADE_POS_BEGIN = 0.0f;
  static constexpr float GRADE_POS_WIDTH = 426.0f;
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

  static std::string RatingPath(int grade) { return kRatingPathPrefix + std::to_string(grade); }

 protected:
  void FixedUpdate() override;

 private:
  // The grade that the bar shows now.
  int ShownGrade() const;
  void ShowRating(int grade);

  std::optional<int> m_shownMoves;
  std::optional<int> m_shownScore;
};
