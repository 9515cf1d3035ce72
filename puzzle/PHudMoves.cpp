/*
 * Shows the moves, the score and the grade of the running level. Init takes the target score and
 * thresholds and places the star marks; FixedUpdate then compares the play manager's values with
 * the last shown ones and calls SetMoves or SetScore. SetScore fills the bar first and reads the
 * grade back from it, so bar and stars agree. OnMoveInc changes only the level's move limit and
 * leaves the display to the polling.
 */
#include "puzzle/PHudMoves.h"

#include <algorithm>

#include "data/PConfig.h"
#include "data/PUserManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PUIManager.h"

namespace {

bool IsLevelInPlay() {
  return PUIManager::Inst().IsLevelInPlay();
}

const PMapData& Level() {
  return PBlockManager::Inst().map();
}

}  // namespace

void PHudMoves::Init() {
  prevGrade = 0;
  // Unset values differ from any number, so the first fixed step draws both again.
  m_shownMoves.reset();
  m_shownScore.reset();
  if (!IsLevelInPlay()) {
    platform::DebugLog::Error("PHudMoves: no level to show");
    return;
  }
  mapScore = Level().score;
  step = Level().StarSteps();
  float widest = 0;
  // Marks that are not set count for nothing; with none at all the spacing is 0.
  for (const auto& mark : sprGrade) {
    widest = mark ? std::max(widest, mark->width) : widest;
  }
  const std::array<float, 3> at = MarkPositions(step, widest * GRADE_MARK_SPACING);
  for (std::size_t i = 0; i < sprGrade.size(); ++i) {
    if (sprGrade[i]) {
      platform::Transform& mark = sprGrade[i]->transform();
      // Only x follows the threshold; the height of the mark is kept.
      mark.SetLocalPosition({at[i], mark.localPosition().y, 0});
    }
  }
}

std::array<float, 3> PHudMoves::MarkPositions(const std::array<int, 3>& steps, float spacing) {
  constexpr int kMarks = 3;
  std::array<float, kMarks> wish{};
  for (int i = 0; i < kMarks; ++i) {
    // Turns a percentage into a place on the bar: 50 gives 213 of 426.
    wish[i] = static_cast<float>(steps[i]) / 100.0f * GRADE_POS_WIDTH + GRADE_POS_BEGIN;
  }
  // Taking mark i's i spacings off its wish turns "at least the spacing apart, in order" into
  // "never decreasing". Marks that break that are pooled into runs that share the mean of their
  // wishes, which moves each mark as little as the rule allows.
  struct Run {
    float sum;
    int count;
    float mean() const { return sum / static_cast<float>(count); }
  };
  std::array<Run, kMarks> runs{};
  int runCount = 0;
  for (int i = 0; i < kMarks; ++i) {
    // With steps 40, 50, 90 and spacing 69 the wishes are 170.4, 213 and 383.4, and 170.4, 144 and
    // 245.4 after the shift. The first two are out of order and share the mean 157.2, so the marks
    // end at 157.2, 226.2 and 383.4.
    runs[runCount++] = {wish[i] - static_cast<float>(i) * spacing, 1};
    // Checked again after each merge, because the lower mean may now fall below the run before it.
    while (runCount > 1 && runs[runCount - 2].mean() > runs[runCount - 1].mean()) {
      runs[runCount - 2] = {runs[runCount - 2].sum + runs[runCount - 1].sum,
                            runs[runCount - 2].count + runs[runCount - 1].count};
      --runCount;
    }
  }
  const float low = GRADE_POS_BEGIN;
  // The limit for the shifted values: two spacings are taken off, since the last mark gets them
  // back.
  const float high = std::max(GRADE_POS_BEGIN + GRADE_POS_WIDTH, wish.back()) -
                     static_cast<float>(kMarks - 1) * spacing;
  std::array<float, kMarks> at{};
  int mark = 0;
  for (int r = 0; r < runCount; ++r) {
    for (int k = 0; k < runs[r].count; ++k, ++mark) {
      // The inner max keeps the clamp's bounds in order when the spacing leaves no room on the
      // bar.
      at[mark] =
          std::clamp(runs[r].mean(), low, std::max(low, high)) + static_cast<float>(mark) * spacing;
    }
  }
  return at;
}

void PHudMoves::FixedUpdate() {
  if (!IsLevelInPlay()) {
    return;
  }
  const PPlayManager& play = PPlayManager::Inst();
  if (m_shownMoves != play.moveLimit()) {
    SetMoves(play.moveLimit());
  }
  if (m_shownScore != play.score()) {
    SetScore(play.score());
  }
}

void PHudMoves::SetMoves(int moves) {
  m_shownMoves = moves;
  if (lbMoves) {
    lbMoves->SetNumber(moves);
  }
}

platform::Routine PHudMoves::OnMoveInc(int nValue) {
  PPlayManager& play = PPlayManager::Inst();
  const int nRunID = play.runID();
  play.HoldInput(true);
  for (int i = 0; i < nValue; ++i) {
    if (i > 0) {
      co_await platform::Seconds{PConfig::BOOSTER_MOVE_INC_DELAY};
    }
    // The level may have restarted during the wait; the remaining moves belong to the old run.
    if (play.runID() != nRunID) {
      co_return;
    }
    play.moveLimit(play.moveLimit() + 1);
  }
  play.HoldInput(false);
}

void PHudMoves::SetScore(int score) {
  m_shownScore = score;
  if (lbScore) {
    lbScore->SetNumber(score);
  }
  if (IsLevelInPlay()) {
    mapScore = Level().score;
  }
  if (sldScore) {
    // A level without a target score shows an empty bar and no star.
    sldScore->SetValue(mapScore > 0 ? static_cast<float>(score) / static_cast<float>(mapScore)
                                    : 0.0f);
  }
  // Must follow SetValue, as the grade comes from the bar's value.
  const int grade = ShownGrade();
  if (grade == prevGrade) {
    return;
  }
  prevGrade = grade;
  if (grade > 0) {
    ShowRating(grade);
  } else if (sprScoreRating) {
    sprScoreRating->SetEnabled(false);
  }
}

int PHudMoves::ShownGrade() const {
  if (mapScore <= 0 || !sldScore) {
    return 0;
  }
  return PUserManager::GetGradeOfRatio(sldScore->value(), step);
}

void PHudMoves::ShowRating(int grade) {
  platform::Engine& engine = platform::Engine::Current();
  if (goGrade) {
    // One rating object at a time: the old goes before the new is made.
    engine.world().Destroy(*goGrade);
  }
  goGrade = engine.templates().Instantiate(engine.world(), RatingPath(grade), holderGrade.get());
  if (goGrade) {
    platform::Transform& pose = goGrade->transform();
    pose.SetLocalPosition({});
    pose.SetLocalRotation(0);
    pose.SetLocalScale(platform::Vec3::One());
  }
}
