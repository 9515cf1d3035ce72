#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/BoardCommands.h"
#include "apps/GameCommands.h"
#include "apps/GameSetup.h"
#include "apps/LevelAutoplay.h"
#include "apps/ProfileCommands.h"
#include "apps/ScriptRunner.h"
#include "platform/DebugLog.h"
#include "platform/DeviceClock.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "support/TempDir.h"
#include "worldmap/PSceneIntro.h"

namespace {

using Json = nlohmann::json;

// The seed of the whole hour, kept because the story depends on its draws: with 30 the first
// battle in the battle zone ends with four defeats above a win on its timeline (newest first), and
// a zombie infects one of the two pets of world 1 within ten minutes. Anything that draws from the
// game's random source before then shifts them.
constexpr std::uint32_t kSeed = 30;
// A pet's state while a zombie's infection holds it.
constexpr int kInfection = 3;
// The map's notices of newly opened features.
constexpr const char* kNotice = "HUD Activity (Notification)(Clone)";

// One run of the game as mossbury-headless starts it: the settings layered over the shipped
// ones, the start-up scene run to the world map, and the runner with the executable's commands.
class HeadlessGame {
 public:
  HeadlessGame(const std::filesystem::path& saves, platform::DateTime clock) {
    std::optional<platform::EngineOptions> options =
        GameSetup::Prepare(MOSSBURY_RESOURCES_DIR, {}, saves, kSeed, {{false}, "English"});
    if (!options) {
      throw std::runtime_error("the game does not start");
    }
    options->clock = platform::DeviceClock::Virtual(clock);
    PSceneIntro::g_IsLoaded = false;  // a new process has loaded no tables yet
    m_engine = std::make_unique<platform::Engine>(*options);
    m_backend = std::make_unique<platform::HeadlessBackend>(*m_engine);
    GameSetup::UseNetwork(*m_engine, false, false);
    GameSetup::RegisterContent(*m_engine);
    m_runner = std::make_unique<ScriptRunner>(*m_backend, m_out, m_err);
    AddProfileCommands(*m_runner, *m_engine, m_out);
    RegisterBoardCommands(*m_runner, *m_backend, m_out);
    AddGameCommands(*m_runner, *m_backend, *m_engine, m_out);
    GameSetup::StartGame(*m_engine, GameSetup::kStartScene);
    m_startedUp = GameSetup::RunStartUp(*m_backend);
  }
  ~HeadlessGame() { m_engine->Quit(); }  // what the run changed is saved, as the runner does

  bool startedUp() const { return m_startedUp; }
  platform::Engine& engine() { return *m_engine; }
  const std::string& scene() const { return m_engine->scenes().activeScene(); }
  bool Shows(const std::string& path) const { return m_engine->world().Find(path) != nullptr; }
  // The popups shown on both layers, bottom first.
  std::vector<std::string> Popups() const {
    std::vector<std::string> shown;
    for (const char* layer :
         {"UI Root (2D)/Panel (Popup)/Popup", "UI Root (2D)/Panel (Popup upper)/Popup"}) {
      const platform::GameObject* popups = m_engine->world().Find(layer);
      for (std::size_t i = 0; popups != nullptr && i < popups->childCount(); ++i) {
        if (popups->child(i).activeSelf()) {
          shown.push_back(popups->child(i).name());
        }
      }
    }
    return shown;
  }

  // Runs the script; the lines it printed, or none (with the runner's error) when a line failed.
  std::optional<std::vector<std::string>> Run(const std::string& script) {
    m_out.str("");
    m_err.str("");
    std::istringstream in(script);
    if (m_runner->Run(in, "first_hour") != 0) {
      return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream printed(m_out.str());
    for (std::string line; std::getline(printed, line);) {
      lines.push_back(line);
    }
    return lines;
  }
  std::string error() const { return m_err.str(); }

 private:
  std::unique_ptr<platform::Engine> m_engine;
  std::unique_ptr<platform::HeadlessBackend> m_backend;
  std::ostringstream m_out;
  std::ostringstream m_err;
  std::unique_ptr<ScriptRunner> m_runner;
  bool m_startedUp = false;
};

// A new player's first hour on one save folder, told step by step; after each step the test looks
// at what the profile, inventory, progress and mail box hold.
class FirstHourTest : public ::testing::Test {
 protected:
  // Every warning and error the game writes for a maintainer is kept.
  FirstHourTest() {
    m_previousSink =
        platform::DebugLog::SetSink([this](platform::DebugLog::Level level, std::string_view text) {
          if (level != platform::DebugLog::Level::Info) {
            m_problems.emplace_back(text);
          }
        });
  }
  ~FirstHourTest() override {
    m_game.reset();
    platform::DebugLog::SetSink(std::move(m_previousSink));
  }

  void Launch(platform::DateTime clock) {
    m_game.reset();
    m_game = std::make_unique<HeadlessGame>(m_saves.path(), clock);
    ASSERT_TRUE(m_game->startedUp()) << "the start-up handed over";
  }
  // The engine quits (which saves), and a new one starts on the same save folder at the moment
  // the last one ended.
  void Restart() {
    const platform::DateTime now = m_game->engine().clock().Now();
    m_game.reset();
    Launch(now);
  }
  // What the player has kept, as the runner prints it; the profile without its run-time flags.
  Json Kept() {
    Json profile = Profile();
    for (const char* flag : {"changed", "nutTime", "IsCheatBuild", "IsTestLevel", "TestLv"}) {
      profile.erase(flag);
    }
    Json progress = Progress();
    progress.erase("playStageIndex");  // the stage being played is not kept
    Json quests = Lines("quest list");
    return {{"profile", profile},
            {"progress", progress},
            {"mail", Last("mail list")},
            {"quests", quests},
            {"lab", Last("lab list")},
            {"battleZone", Last("battlezone status")},
            {"shop", Last("shop list")},
            {"events", Last("events")},
            {"freeReward", Last("freereward status")},
            {"strawberry", Last("strawberry list")}};
  }

  std::vector<std::string> Lines(const std::string& script) {
    std::optional<std::vector<std::string>> lines = m_game->Run(script);
    EXPECT_TRUE(lines.has_value()) << m_game->error();
    return lines.value_or(std::vector<std::string>{});
  }
  // The last line the script printed, as JSON.
  Json Last(const std::string& script) {
    const std::vector<std::string> lines = Lines(script);
    return lines.empty() ? Json() : Json::parse(lines.back());
  }
  Json Profile() { return Last("profile"); }
  Json Progress() { return Last("progress"); }
  Json Mails() { return Last("mail list")["mails"]; }
  Json LevelState() { return Last("level-state"); }
  std::vector<std::string> Quests() { return Lines("quest list"); }
  Json Event(const std::string& type) {
    const Json events = Last("events");
    for (const Json& event : events["events"]) {
      if (event["type"] == type) {
        return event;
      }
    }
    return Json();
  }

  // What the player holds of an item: the profile's currencies, the inventory's boosters.
  int Holding(const std::string& item) {
    static const std::set<std::string> currencies = {"Clover", "Heart", "Berry", "Chestnut"};
    const Json profile = Profile();
    return currencies.contains(item) ? profile[item].get<int>() : profile["items"][item].get<int>();
  }
  // The waiting mails, all of the type, are taken: their goods reach the player.
  void TakeMails(const std::string& type, std::size_t count) {
    const Json mails = Mails();
    ASSERT_EQ(mails.size(), count) << mails;
    std::map<std::string, int> expected;
    for (const Json& mail : mails) {
      EXPECT_EQ(mail["type"], type);
      expected.try_emplace(mail["item"], Holding(mail["item"])).first->second +=
          mail["count"].get<int>();
    }
    // One mail is taken by its number, several at once.
    Lines(count == 1 ? "mail get " + std::to_string(mails[0]["seq"].get<int>()) : "mail getall");
    for (const auto& [item, holding] : expected) {
      EXPECT_EQ(Holding(item), holding) << item;
    }
    EXPECT_TRUE(Mails().empty());
  }
  void TakeOnlyMail(const std::string& type) { TakeMails(type, 1); }

  // Plays the running level move by move as a player would, the best hint each time, until it
  // no longer waits for input; the moves made.
  int PlayToTheEnd(int maxMoves) {
    int moves = 0;
    for (; moves < maxMoves && LevelState()["state"] == "Idle"; ++moves) {
      const std::vector<LevelAutoplay::Move> candidates = LevelAutoplay::Candidates();
      if (candidates.empty()) {
        ADD_FAILURE() << "no move on the board";
        break;
      }
      const LevelAutoplay::Move& move = candidates.front();
      Lines("swap " + std::to_string(move.x1) + " " + std::to_string(move.y1) + " " +
            std::to_string(move.x2) + " " + std::to_string(move.y2) + "\nuntil-idle");
    }
    return moves;
  }

 public:
  // The steps of the hour, in the order the test plays them.
  void FirstLaunchGoesIntoStageOneWithItsTutorial();
  void TheClearPopupsVideoRewardIsTakenFromTheMailBox();
  void ARouletteSpinMailsItsPrize();
  void StagesAreWonAndOneIsLostWithoutSpendingAHeart();
  void TheLabOpensAndStartsItsFirstProduct();
  void ACompletedQuestsRewardIsTaken();
  void TheDailyGiftAndTheFreeRewardLadderMailTheirGifts();
  void ABoosterBoughtInTheShopIsUsedInAStage();
  void BerriesBoughtAtTheStoreArrive();
  void EverythingIsStillThereAfterARestart();
  void LabProductsAreCollected();
  void AStrawberryStageIsPlayedFromTheEventPopup();
  void StagesAreWonUpToTheBattleZone();
  void ABattleZoneBattleIsFoughtAndItsWinCollected();
  void AnInfectedPetIsRescued();
  void TheWorldIsClearedAndTheNextOneOpened();
  void TheNextWorldsFirstStageIsPlayedFromTheMap();

 protected:
  std::vector<std::string> m_problems;
  platform::DebugLog::Sink m_previousSink;
  testing_support::TempDir m_saves;
  std::unique_ptr<HeadlessGame> m_game;
};

// The start-up hands over to the map, which takes a new player straight into stage 1; its
// tutorial leads the first swap, shows its next step, and the stage is played to its end.
void FirstHourTest::FirstLaunchGoesIntoStageOneWithItsTutorial() {
  EXPECT_EQ(m_game->scene(), "Map");
  const Json start = Last("seconds 1\nprofile");
  EXPECT_EQ(m_game->scene(), "Level");
  EXPECT_FALSE(start["IsFirstPlay"]);
  EXPECT_EQ(start["Heart"], 5);
  EXPECT_EQ(start["Clover"], 20);
  EXPECT_EQ(start["Berry"], 50);
  EXPECT_EQ(Progress()["nowStageIndex"], 0);
  EXPECT_TRUE(Mails().empty());

  Lines("until-idle");
  EXPECT_TRUE(m_game->Shows("Tutorial-1(Clone)/Step (Swap)"));
  EXPECT_EQ(LevelState()["moves"], 10);
  Lines("swap 1 3 0 3\nuntil-idle");
  EXPECT_TRUE(m_game->Shows("Tutorial-1(Clone)/Step (Play)")) << "the tutorial's next step";
  EXPECT_EQ(LevelState()["moves"], 9);
  EXPECT_GT(PlayToTheEnd(9), 0);
  const Json end = LevelState();
  EXPECT_EQ(end["state"], "Success") << end;
  const Json progress = Progress();
  EXPECT_EQ(progress["nowStageIndex"], 1) << "stage 2 is the frontier";
  EXPECT_GT(progress["grades"].value("1", 0), 0) << progress;
  EXPECT_EQ(Event("LevelClear")["count"], 1);
}

// The won stage's clear popup offers a video for more clovers: the reward goes to the mail box,
// which the map's HUD opens and collects through the row's button.
void FirstHourTest::TheClearPopupsVideoRewardIsTakenFromTheMailBox() {
  Lines("seconds 2\nads ready\nads finish");
  EXPECT_TRUE(m_game->Shows("Window (Clear)"));
  const int clovers = Holding("Clover");
  Lines("click \"Window (Clear)/Group (AddReward)/Button (Video)\"\nseconds 1");
  const Json mails = Mails();
  ASSERT_EQ(mails.size(), 1u) << mails;
  EXPECT_EQ(mails[0]["type"], "E_LEVELCLEARREWARD");
  EXPECT_EQ(mails[0]["item"], "Clover");
  EXPECT_EQ(Holding("Clover"), clovers) << "a mail credits nothing until it is taken";

  Lines("back\nframes 1\nclick \"Window (Clear)/Button (Map)\"\nseconds 3");
  EXPECT_EQ(m_game->scene(), "Map");
  // Back from stage 1, the map explains the pet world once.
  EXPECT_TRUE(m_game->Shows("Tutorial-2-LandChange(Clone)"));
  Lines("click \"Button (Skip)\"\nframes 1");
  EXPECT_FALSE(m_game->Shows("Tutorial-2-LandChange(Clone)"));
  Lines(
      "click \"Panel (HUD)/HUD/Bottom/World Info/WorldStat/Buttons/Panel (Scroll)/Grid/Mail\"\n"
      "frames 2\nclick \"MailBox List(Clone)/Button (Get)\"\nframes 1\n"
      "click \"Confirm (MailBox)(Clone)/Button (OK)\"\nframes 1\n"
      "click \"MailBox(Clone)/Button (Close)\"\nframes 2");
  EXPECT_TRUE(Mails().empty());
  EXPECT_EQ(Holding("Clover"), clovers + mails[0]["count"].get<int>());
}

// The map's roulette button opens the roulette; a paid spin takes its clovers and mails the prize.
void FirstHourTest::ARouletteSpinMailsItsPrize() {
  const int clovers = Holding("Clover");
  Lines("click Button (Roulette)\nframes 5\nclick Button (Spin)\nseconds 8");
  const Json profile = Profile();
  EXPECT_EQ(profile["UseRouletteCount"], 1);
  EXPECT_EQ(profile["Clover"], clovers - 10);
  Lines("click Button (OK)\nback\nframes 2");
  TakeOnlyMail("E_ROULETTE");
}

// Stages 2 to 4 are won from the map, each moving the frontier on and counting for the month's
// level-clear event; stage 30 is lost: its fail popup leads back to the map, the frontier stays,
// and no heart is spent on starting or losing a stage.
void FirstHourTest::StagesAreWonAndOneIsLostWithoutSpendingAHeart() {
  for (int stage = 2; stage <= 4; ++stage) {
    SCOPED_TRACE(stage);
    const Json won = Last("play " + std::to_string(stage) + "\nwin");
    EXPECT_TRUE(won["clearPopup"]) << won;
    const Json progress = Progress();
    EXPECT_EQ(progress["nowStageIndex"], stage);
    EXPECT_GT(progress["grades"].value(std::to_string(stage), 0), 0) << progress;
    EXPECT_EQ(Event("LevelClear")["count"], stage);
  }
  const Json lost = Last("play 30\nuntil-idle\nlose");
  EXPECT_TRUE(lost["failPopup"]) << lost;
  Lines("click \"Button (Close)\"\nseconds 1");
  EXPECT_EQ(m_game->scene(), "Map");
  const Json progress = Progress();
  EXPECT_EQ(progress["nowStageIndex"], 4);
  EXPECT_FALSE(progress["grades"].contains("30"));
  const Json profile = Profile();
  EXPECT_EQ(profile["Heart"], 5);
  EXPECT_EQ(profile["HeartExpiredTime"], "Full");
}

// Back on the map at player level 5 the lab's opening is announced: the player looks, which opens
// the lab with its first product under way and its tutorial; the new-recipes notice that follows is
// answered no and the lab closed.
void FirstHourTest::TheLabOpensAndStartsItsFirstProduct() {
  EXPECT_EQ(Profile()["Nowlevel"], 5);
  EXPECT_EQ(Last("lab list")["nodes"][0]["state"], "LOCK");
  Lines("click \"" + std::string(kNotice) + "/Button (Yes)\"\nframes 2");
  EXPECT_TRUE(m_game->Shows("Lab(Clone)"));
  EXPECT_TRUE(Profile()["IsLabPopOut"]);
  const Json first = Last("lab list")["nodes"][0];
  EXPECT_EQ(first["state"], "PENDING");
  EXPECT_GT(first["secondsLeft"], 0);
  Lines(
      "click \"Tutorial-5-Lab(Clone)/Root/Step 1/Button (Skip)\"\nframes 2\n"
      "click \"" +
      std::string(kNotice) +
      "/Button (No)\"\nframes 2\n"
      "click \"Lab(Clone)/Button (Close)\"\nseconds 1");
  EXPECT_FALSE(m_game->Shows("Lab(Clone)"));
}

// The pets the stages removed completed the first quest; the quest popup's button takes its reward,
// which comes by mail.
void FirstHourTest::ACompletedQuestsRewardIsTaken() {
  const std::vector<std::string> before = Quests();
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before[0], "quest 1 Pet 1 30/30 complete");
  Lines(
      "click \"Panel (HUD)/HUD/Bottom/World Info/WorldStat/Buttons/Panel (Scroll)/Grid/Quest\"\n"
      "frames 3\nclick \"Quest List(Clone)/Pending/Button (Get)\"\nframes 2\n"
      "click \"Quest(Clone)/Button (Close)\"\nframes 2");
  EXPECT_EQ(Quests()[0], "quest 1 Pet 1 30/30 rewarded");
  TakeOnlyMail("E_QUEST");
}

// The daily gift board's first gift is taken once its wait is over; the free-reward ladder's first
// step pays for a watched video. Both come by mail. Two hours on the device clock recharge nothing:
// the hearts are full, and a heart bought on top of them stays.
void FirstHourTest::TheDailyGiftAndTheFreeRewardLadderMailTheirGifts() {
  const Json board = Last("dailygift status");
  EXPECT_EQ(board["count"], 1);
  Lines("clock +7200\nframes 2\ndailygift take 0");
  TakeOnlyMail("E_DAILY_GIFT");

  EXPECT_TRUE(Last("freereward status")["ready"]);
  Lines("ads ready\nads finish\nfreereward claim\nframes 2");
  EXPECT_EQ(Profile()["FreeRewardGetNum"], 1);
  EXPECT_FALSE(Last("freereward status")["ready"]);
  TakeOnlyMail("E_FREEREWARD");

  const int berries = Holding("Berry");
  const int hearts = Holding("Heart");
  EXPECT_GE(hearts, 5);
  Lines("currency heart 1\nframes 2\nclock +1800\nframes 2");
  const Json profile = Profile();
  EXPECT_EQ(profile["Heart"], hearts + 1);
  EXPECT_EQ(profile["Berry"], berries - 20);
}

// A pet delete bought in the shop for berries is used on a pet of stage 6: the booster is spent and
// no move is. Stage 5, the frontier, is won first.
void FirstHourTest::ABoosterBoughtInTheShopIsUsedInAStage() {
  const int berries = Holding("Berry");
  Lines("shop booster 0");
  EXPECT_EQ(Holding("Berry"), berries - 10);
  EXPECT_EQ(Holding("PetDelete"), 1);
  EXPECT_TRUE(Last("play 5\nwin")["clearPopup"]);
  Lines("play 6\nuntil-idle");
  const int moves = LevelState()["moves"];
  Lines("booster 0\npick 3 3\nuntil-idle");
  EXPECT_EQ(Holding("PetDelete"), 0);
  const Json state = LevelState();
  EXPECT_EQ(state["moves"], moves);
  EXPECT_EQ(state["state"], "Idle");
  EXPECT_TRUE(Last("win")["clearPopup"]);
  Lines("seconds 2\nclick \"Window (Clear)/Button (Map)\"\nseconds 3");
  EXPECT_EQ(m_game->scene(), "Map");
  EXPECT_EQ(Progress()["nowStageIndex"], 6);
}

// The engine quits and a new one starts on the save folder: the returning player stays on the map
// and has everything the first run left.
void FirstHourTest::EverythingIsStillThereAfterARestart() {
  Json kept = Kept();
  Restart();
  ASSERT_TRUE(m_game->startedUp());
  Lines("seconds 1");
  EXPECT_EQ(m_game->scene(), "Map");
  Json again = Kept();
  // The lab's waits went on through the start-up's frames: a few seconds less, never more.
  for (std::size_t node = 0; node < kept["lab"]["nodes"].size(); ++node) {
    Json& before = kept["lab"]["nodes"][node];
    Json& after = again["lab"]["nodes"][node];
    EXPECT_LE(after["secondsLeft"], before["secondsLeft"]) << node;
    EXPECT_GE(after["secondsLeft"], before["secondsLeft"].get<int>() - 5) << node;
    before.erase("secondsLeft");
    after.erase("secondsLeft");
  }
  EXPECT_EQ(again, kept) << Json::diff(kept, again);
}

// The lab's first product is ready by now and is collected by mail; the berries bought at the store
// unlock a second recipe, which is collected once its wait is over.
void FirstHourTest::LabProductsAreCollected() {
  EXPECT_EQ(Last("lab list")["nodes"][0]["state"], "FINISH");
  Lines("lab collect 0");
  TakeOnlyMail("E_LAB");
  const int berries = Holding("Berry");
  Lines("lab start 1");
  EXPECT_EQ(Holding("Berry"), berries - 50);
  const Json started = Last("lab list")["nodes"][1];
  EXPECT_EQ(started["state"], "PENDING");
  Lines("clock +" + std::to_string(started["secondsLeft"].get<int>()) + "\nframes 2");
  EXPECT_EQ(Last("lab list")["nodes"][1]["state"], "FINISH");
  Lines("lab collect 1");
  TakeOnlyMail("E_LAB");
  EXPECT_EQ(Quests()[6], "quest 7 Contents Lab 1/1 complete");
}

// The HUD's event-level button opens the strawberry stages; stage A is won, and its reward popup
// mails the rewards, which the player takes.
void FirstHourTest::AStrawberryStageIsPlayedFromTheEventPopup() {
  Lines("click \"Button (EventLevel)\"\nframes 3\nclick \"Event Level-A/Button (Go)\"\nframes 3");
  EXPECT_EQ(m_game->scene(), "Level");
  EXPECT_TRUE(Last("win")["success"]);
  Lines("seconds 3");
  EXPECT_EQ(m_game->Popups(), std::vector<std::string>{"Strawberry Level-A (Reward)(Clone)"});
  Lines("click \"Strawberry Level-A (Reward)(Clone)/Button (Get)\"\nseconds 3");
  EXPECT_EQ(m_game->scene(), "Map");
  EXPECT_EQ(Last("strawberry list")["stages"][0]["state"], "Rewarded");
  TakeMails("E_STRAWBERRYLEVEL", 2);
}

// Stages 7 to 20 are won one after another; the month's level-clear event counts every one.
void FirstHourTest::StagesAreWonUpToTheBattleZone() {
  for (int stage = 7; stage <= 20; ++stage) {
    SCOPED_TRACE(stage);
    EXPECT_TRUE(Last("play " + std::to_string(stage) + "\nwin")["clearPopup"]);
    EXPECT_EQ(Progress()["nowStageIndex"], stage);
  }
  EXPECT_EQ(Event("LevelClear")["count"], 20);
  Lines("seconds 2\nclick \"Window (Clear)/Button (Map)\"\nseconds 3");
  EXPECT_EQ(m_game->scene(), "Map");
  EXPECT_EQ(m_game->Popups(), std::vector<std::string>{kNotice});
}

// At player level 21 the battle zone's opening is announced: the player looks, answers the notice
// that follows it no, and starts a battle for clovers. Once its time is over on the device clock,
// the timeline holds the results; a win's reward is received by mail.
void FirstHourTest::ABattleZoneBattleIsFoughtAndItsWinCollected() {
  EXPECT_EQ(Profile()["Nowlevel"], 21);
  EXPECT_EQ(Last("dump \"" + std::string(kNotice) +
                 "/Label (Message)\"")["components"][0]["state"]["text"],
            "Battle zone open! Take a look now?");
  Lines("click \"" + std::string(kNotice) + "/Button (Yes)\"\nframes 3");
  EXPECT_TRUE(Profile()["IsBattlePopOut"]);
  EXPECT_EQ(m_game->Popups(), (std::vector<std::string>{"BattleZone(Clone)", kNotice}));
  Lines("click \"" + std::string(kNotice) + "/Button (No)\"\nframes 2");
  EXPECT_EQ(m_game->Popups(), std::vector<std::string>{"BattleZone(Clone)"});

  const int clovers = Holding("Clover");
  Lines("click \"Group (Fight)/Button (Fight)\"\nframes 3");
  EXPECT_EQ(Holding("Clover"), clovers - 20);
  EXPECT_TRUE(Last("battlezone status")["playing"]);
  Lines("clock +1300\nframes 3");
  const Json zone = Last("battlezone status");
  EXPECT_FALSE(zone["playing"]);
  EXPECT_FALSE(zone["results"].empty());
  // The newest come first: four defeats, which the player confirms, above a win.
  for (int defeat = 1; defeat <= 4; ++defeat) {
    Lines("click \"BattleZone Timeline (Defeat)(Clone)/Button (Confirm)\"\nframes 2");
    EXPECT_EQ(Last("battlezone status")["results"].size(), zone["results"].size() - defeat);
  }
  Lines("click \"BattleZone Timeline (Win)(Clone)/Button (Receive)\"\nframes 2");
  EXPECT_EQ(Last("battlezone status")["results"].size(), zone["results"].size() - 5);
  EXPECT_EQ(m_game->Popups(),
            (std::vector<std::string>{"BattleZone(Clone)", "Check MailBox(Clone)"}));
  Lines("click \"Check MailBox(Clone)/Button (OK)\"\nframes 2");
  TakeOnlyMail("E_BATTLEZONE");
  Lines("click \"BattleZone(Clone)/Button (Close)\"\nseconds 1");
  EXPECT_EQ(m_game->Popups(), std::vector<std::string>{});
}

// The pets and zombies of world 1 fight on their own while the map shows; once a zombie has
// infected a pet, the pet list's rescue heals it for clovers.
void FirstHourTest::AnInfectedPetIsRescued() {
  const Json start = Last("world");
  EXPECT_EQ(start["world"], 1);
  EXPECT_EQ(start["infected"], 0);
  Json world = start;
  for (int wait = 0; wait < 20 && world["infected"] == 0; ++wait) {
    world = Last("seconds 30\nworld");
  }
  ASSERT_EQ(world["infected"], 1) << "a pet was infected within ten minutes";
  EXPECT_LT(world["toClear"], start["toClear"]) << "the pets defeated zombies";
  std::string infected;
  for (const Json& pet : Last("world pets")) {
    if (pet["state"] == kInfection) {
      infected = pet["id"];
    }
  }
  ASSERT_FALSE(infected.empty());
  const int clovers = Holding("Clover");
  Lines("click \"Panel (HUD)/HUD/Bottom/Button (PetList)\"\nseconds 0.5\nworld press " + infected +
        " rescue\nseconds 0.5");
  EXPECT_EQ(Last("world")["infected"], 0);
  EXPECT_EQ(Holding("Clover"), clovers - 10);
  for (const Json& pet : Last("world pets")) {
    EXPECT_NE(pet["state"], kInfection) << pet;
  }
  Lines("click \"Panel (PetList)/Button (Close)\"\nseconds 0.5");
}

// Pets bought from the HUD fill the world; once they have defeated its zombies the end-of-world
// popup offers the next world for clovers, and the map moves to it.
void FirstHourTest::TheWorldIsClearedAndTheNextOneOpened() {
  Json world = Last("world");
  while (world["pets"] < world["petMax"]) {
    const int clovers = Holding("Clover");
    const int price = world["petPrice"];
    world = Last("click \"Panel (HUD)/HUD/Bottom/Pet Count/Button (Able)\"\nworld");
    ASSERT_EQ(Holding("Clover"), clovers - price);
  }
  for (int wait = 0; wait < 40 && !world["cleared"]; ++wait) {
    world = Last("seconds 30\nworld");
  }
  ASSERT_TRUE(world["cleared"]) << world;
  EXPECT_EQ(world["toClear"], 0);
  Lines("frames 2");
  EXPECT_EQ(m_game->Popups(), std::vector<std::string>{"End of world(Clone)"});
  const int clovers = Holding("Clover");
  Lines("click \"End of world(Clone)/Button (Next)\"\nseconds 5");
  EXPECT_EQ(Holding("Clover"), clovers - 30);
  const Json worlds = Progress()["worlds"];
  EXPECT_EQ(worlds["current"], 2);
  EXPECT_EQ(worlds["open"], Json::array({"1", "2"}));
  EXPECT_EQ(worlds["cleared"], Json::array({"1"}));
  EXPECT_EQ(Last("world")["world"], 2);
}

// Back in the game the map announces the quests the player level opened, which the player leaves
// for later; the map's play button opens the frontier stage, 21, which is won.
void FirstHourTest::TheNextWorldsFirstStageIsPlayedFromTheMap() {
  EXPECT_EQ(Last("world")["world"], 2);
  EXPECT_EQ(m_game->Popups(), std::vector<std::string>{"Quest (Notification)(Clone)"});
  Lines("click \"Quest (Notification)(Clone)/Button (No)\"\nframes 2");
  EXPECT_EQ(m_game->Popups(), std::vector<std::string>{});
  Lines("click \"Panel (HUD)/HUD/Bottom/World Info/Button(LV Start)\"\nframes 2");
  EXPECT_EQ(m_game->scene(), "Level");
  EXPECT_EQ(Progress()["playStageIndex"], 20);
  EXPECT_TRUE(Last("until-idle\nwin")["clearPopup"]);
  EXPECT_EQ(Progress()["nowStageIndex"], 21);
  EXPECT_EQ(Event("LevelClear")["count"], 21);
}

// A berry pack bought at the store (the stand-in completes the purchase) credits its berries.
void FirstHourTest::BerriesBoughtAtTheStoreArrive() {
  const int berries = Holding("Berry");
  Lines("purchase complete\nshop berrypack 100\nframes 1");
  EXPECT_EQ(Holding("Berry"), berries + 100);
  EXPECT_FALSE(Last("shop list")["purchasing"]);
}

// The hour in the order a new player meets it; after every step the ledger holds: each gift of the
// step was taken from the mail box, no balance or booster count is below zero and the frontier
// never moved back.
TEST_F(FirstHourTest, ANewPlayersFirstHourPlaysThroughAndSurvivesARestart) {
  struct Step {
    const char* name;
    void (FirstHourTest::*play)();
  };
  const Step steps[] = {
      {"first launch", &FirstHourTest::FirstLaunchGoesIntoStageOneWithItsTutorial},
      {"clear reward", &FirstHourTest::TheClearPopupsVideoRewardIsTakenFromTheMailBox},
      {"roulette", &FirstHourTest::ARouletteSpinMailsItsPrize},
      {"stages won and lost", &FirstHourTest::StagesAreWonAndOneIsLostWithoutSpendingAHeart},
      {"lab opens", &FirstHourTest::TheLabOpensAndStartsItsFirstProduct},
      {"quest", &FirstHourTest::ACompletedQuestsRewardIsTaken},
      {"gifts", &FirstHourTest::TheDailyGiftAndTheFreeRewardLadderMailTheirGifts},
      {"booster", &FirstHourTest::ABoosterBoughtInTheShopIsUsedInAStage},
      {"store", &FirstHourTest::BerriesBoughtAtTheStoreArrive},
      {"first restart", &FirstHourTest::EverythingIsStillThereAfterARestart},
      {"lab products", &FirstHourTest::LabProductsAreCollected},
      {"strawberry stage", &FirstHourTest::AStrawberryStageIsPlayedFromTheEventPopup},
      {"stages to 20", &FirstHourTest::StagesAreWonUpToTheBattleZone},
      {"battle zone", &FirstHourTest::ABattleZoneBattleIsFoughtAndItsWinCollected},
      {"rescue", &FirstHourTest::AnInfectedPetIsRescued},
      {"next world", &FirstHourTest::TheWorldIsClearedAndTheNextOneOpened},
      {"second restart", &FirstHourTest::EverythingIsStillThereAfterARestart},
      {"next world's stage", &FirstHourTest::TheNextWorldsFirstStageIsPlayedFromTheMap},
  };
  Launch(platform::DateTime::FromFields(2026, 1, 1, 9));
  ASSERT_TRUE(m_game->startedUp());
  int frontier = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    (this->*step.play)();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Mails(), Json::array());
    const Json profile = Profile();
    for (const char* currency : {"Clover", "Heart", "Berry", "Chestnut"}) {
      EXPECT_GE(profile[currency], 0) << currency;
    }
    for (const auto& [booster, count] : profile["items"].items()) {
      EXPECT_GE(count, 0) << booster;
    }
    const int now = Progress()["nowStageIndex"];
    EXPECT_GE(now, frontier);
    frontier = now;
  }
  EXPECT_EQ(frontier, 21);
  EXPECT_EQ(m_problems, std::vector<std::string>{}) << "nothing in the first hour went wrong";
}

}  // namespace
