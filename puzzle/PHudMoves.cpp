#include "puzzle/PHudMoves.h"

#include "data/PUserManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "puzzle/PLevelHudSource.h"
#include "puzzle/PUIManager.h"

namespace {

const PLevelHudSource* Level() {
  return PUIManager::Inst().levelSource();
}

}  // namespace

void PHudMoves::Init() {
  prevGrade = 0;
  m_shownMoves.reset();
  m_shownScore.reset();
  const PLevelHudSource* level = Level();
  if (level == nullptr) {
    platform::DebugLog::Error("PHudMoves: no level to show");
    return;
  }
  mapScore = level->targetScore();
  step = level->starSteps();
  for (std::size_t i = 0; i < sprGrade.size(); ++i) {
    if (!sprGrade[i]) {
      continue;
    }
    platform::Transform& mark = sprGrade[i]->transform();
    const float x = static_cast<float>(step[i]) / 100.0f * GRADE_POS_WIDTH + GRADE_POS_BEGIN;
    mark.SetLocalPosition({x, mark.localPosition().y, 0});
  }
}

void PHudMoves::FixedUpdate() {
  const PLevelHudSource* level = Level();
  if (level == nullptr) {
    return;
  }
  if (m_shownMoves != level->moveLimit()) {
    SetMoves(level->moveLimit());
  }
  if (m_shownScore != level->score()) {
    SetScore(level->score());
  }
}

void PHudMoves::SetMoves(int moves) {
  m_shownMoves = moves;
  if (lbMoves) {
    lbMoves->SetNumber(moves);
  }
}

void PHudMoves::SetScore(int score) {
  m_shownScore = score;
  if (lbScore) {
    lbScore->SetNumber(score);
  }
  if (const PLevelHudSource* level = Level()) {
    mapScore = level->targetScore();
  }
  if (sldScore) {
    // A level without a target score shows an empty bar and no star.
    sldScore->SetValue(mapScore > 0 ? static_cast<float>(score) / static_cast<float>(mapScore)
                                    : 0.0f);
  }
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
