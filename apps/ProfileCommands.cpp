/*
 * Prints the player's profile and the notifications as JSON, and scripts how rewarded videos
 * behave. The profile is read from the user and item singletons, while ads and notifications go
 * through the engine's scripted services. The printing commands change nothing themselves; "ads"
 * sets up what a later video request will meet.
 */
#include "apps/ProfileCommands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "framework/RewardAdsManager.h"

namespace {

// Indexed by item type, so the order must follow the type numbers and there must be a name for
// each type below PItemManager::Total.
constexpr const char* kItemNames[] = {"PetDelete", "ChangePos", "MoveInc", "Cross", "Bomb",
                                      "Unicorn",   "Heart",     "Clover",  "Berry", "Chestnut"};

// Gathers values kept as numbered entries into arrays, where the position is the index, and the
// item amounts into an object keyed by name. The JSON library sorts an object's keys, so the
// printed order is not the order written here.
nlohmann::json ProfileJson() {
  PUserManager& p = PUserManager::Inst();
  nlohmann::json labMade = nlohmann::json::array();
  for (int i = 0; i < PUserManager::kLabMadeCount; ++i) {
    labMade.push_back(p.GetCountPerItemMadeAtLab(i));
  }
  nlohmann::json tutorialStages = nlohmann::json::array();
  for (int i = 0; i < PUserManager::kTutorialStageCount; ++i) {
    tutorialStages.push_back(p.GetTutorialStageClear(i));
  }
  nlohmann::json items = nlohmann::json::object();
  // A type added to PItemManager raises Total and needs a name in the table above, or this loop
  // reads past its end.
  for (int type = 0; type < PItemManager::Total; ++type) {
    items[kItemNames[type]] = PItemManager::Inst().GetAmount(type);
  }
  return {
      {"Clover", p.Clover()},
      {"Heart", p.Heart()},
      {"Berry", p.Berry()},
      {"Chestnut", p.Chestnut()},
      {"NutPoint", p.NutPoint()},
      {"HeartExpireSec", p.HeartExpireSec()},
      {"HeartExpiredTime", p.HeartExpiredTime()},
      {"MyLanguage", p.MyLanguage()},
      {"RewardDelay", p.RewardDelay()},
      {"RewardDay", p.RewardDay()},
      {"DailyGiftCnt", p.DailyGiftCnt()},
      {"StrDailyGift", p.StrDailyGift()},
      {"FreeRewardGetNum", p.FreeRewardGetNum()},
      {"listDailyGiftStatus", p.listDailyGiftStatus},
      {"bgmMute", p.bgmMute()},
      {"sfxMute", p.sfxMute()},
      {"push", p.push()},
      {"labComplteCnt", p.labComplteCnt()},
      {"TutorialProceed", p.TutorialProceed()},
      {"labMade", labMade},
      {"tutorialStages", tutorialStages},
      {"UseFreeRouletteCount", p.UseFreeRouletteCount()},
      {"UseRouletteCount", p.UseRouletteCount()},
      {"IsFirstPlay", p.IsFirstPlay()},
      {"FreeSpinDay", p.FreeSpinDay()},
      {"IsAvailableFreeSpin", p.IsAvailableFreeSpin()},
      {"IsLabPopOut", p.IsLabPopOut()},
      {"IsBattlePopOut", p.IsBattlePopOut()},
      {"changed", p.changed},
      {"nutTime", p.nutTime},
      {"Nowlevel", p.Nowlevel()},
      {"IsCheatBuild", p.IsCheatBuild},
      {"IsTestLevel", p.IsTestLevel},
      {"TestLv", p.TestLv},
      {"items", items},
  };
}

// Keeps the order of the entries given; with none the result is an empty array rather than null.
// The fire date is written as culture-independent text, so scripts can compare it on different
// machines.
nlohmann::json NoticesJson(const std::vector<platform::ScriptedNotifications::Entry>& entries) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [id, notice] : entries) {
    list.push_back({{"id", id},
                    {"fire", notice.fireDate.ToInvariantString()},
                    {"title", notice.title},
                    {"body", notice.alertBody}});
  }
  return list;
}

// Readiness and result are set apart from each other. "ready" and "not-ready" apply to the
// placement the game's ad manager uses, while the other three words choose how the next video
// ends, so a script that wants a finished video gives both "ready" and "finish" before the game
// asks for it.
void ScriptAds(platform::ScriptedRewardedVideos& videos, const ScriptRunner::Line& line) {
  const std::string what = ScriptRunner::JoinedArgs(line, 0, 1);
  if (what == "ready" || what == "not-ready") {
    // One branch serves both words: the comparison gives true for "ready" and false for
    // "not-ready".
    videos.SetReady(RewardAdsManager::myPlacementId, what == "ready");
  } else if (what == "finish") {
    videos.SetNextResult(platform::VideoResult::Finished);
  } else if (what == "skip") {
    videos.SetNextResult(platform::VideoResult::Skipped);
  } else if (what == "fail") {
    videos.SetNextResult(platform::VideoResult::Failed);
  } else {
    throw ScriptRunner::Error("ads takes ready, not-ready, finish, skip or fail, not '" + what +
                              "'");
  }
}

}  // namespace

// The handlers keep the engine and the output stream by reference, so both must outlive the
// runner's commands.
void AddProfileCommands(ScriptRunner& runner, platform::Engine& engine, std::ostream& out) {
  runner.AddCommand("profile", "", [&out](const ScriptRunner::Line&) {
    // Ending the line with endl flushes it, so a program reading the output through a pipe gets
    // the answer before the next command runs.
    out << ProfileJson().dump() << std::endl;
  });
  runner.AddCommand("ads", "ready|not-ready|finish|skip|fail",
                    [&engine](const ScriptRunner::Line& line) {
                      // The service is looked up when the command runs, not when it is registered.
                      ScriptAds(engine.services().scriptedRewardedVideos(), line);
                    });
  runner.AddCommand("notifications", "", [&engine, &out](const ScriptRunner::Line&) {
    const platform::ScriptedNotifications& service = engine.services().scriptedNotifications();
    // Both lists go out in one object on one line, so a script can see whether a notification is
    // still scheduled or has been delivered.
    out << nlohmann::json{{"scheduled", NoticesJson(service.scheduled())},
                          {"delivered", NoticesJson(service.delivered())}}
               .dump()
        << std::endl;
  });
}
