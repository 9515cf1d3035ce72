/*
 * Runs the game's start-up scene from launch to the map and checks the language, the loading bar
 * and the version table download on the way. MakeEngine builds a fresh engine, UseServer points it
 * at a local HTTPS server, and RunStartUp steps frames while recording the bar. A good download
 * replaces the packaged version table and a failed one leaves it in place; a newer build in the
 * table holds the scene at an update notice. Settings and the loaded flag outlive an engine, so
 * the fixture sets them before each test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/GameSetup.h"
#include "data/PCsvManager.h"
#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GameSettings.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/ProgressBar.h"
#include "support/TestHttpsServer.h"
#include "worldmap/IntroUIManager.h"
#include "worldmap/PSceneIntro.h"
#include "worldmap/PUIPopupChangeLanguage.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/RPDataDownloader.h"

namespace {

using testing_support::TestHttpsServer;

constexpr const char* kLoadingBar = "UI Root (2D)/Loading/Progress Bar";
// Short enough that a server that never answers costs the test little, long enough for a
// handshake on a loaded machine.
constexpr const char* kTimeoutMs = "500";

// A version table whose newest release has the build code.
std::string VersionTable(int versionCode) {
  // The table has two rows, while the packaged one has a single row with code 1. Tests tell the
  // two apart by the row count even when versionCode is 1 as well.
  return "id,ReleaseVersion,versionCode,iOSBuild\nmossbury,1.0.0,1,1\nmossbury,9.9.9," +
         std::to_string(versionCode) + ",1\n";
}

// The game as the executables start it: the start-up scene on a fresh in-memory store, with the
// device's language and network as a test sets them.
class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() {
    GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF");
    GameSettings().Set("version_table_connect_timeout_ms", kTimeoutMs);
    GameSettings().Set("version_table_timeout_ms", kTimeoutMs);
    PSceneIntro::g_IsLoaded = false;
  }
  ~StartUpTest() override {
    // The backend was built on the engine and so goes first. Both are gone before the settings
    // they may read are put back.
    m_backend.reset();
    m_engine.reset();
    GameSettings().Set("version_table_url", "");
    GameSettings().Set("version_table_ca_file", "");
    GameSettings().Set("version_table_connect_timeout_ms", "5000");
    GameSettings().Set("version_table_timeout_ms", "10000");
    GameSettings().Set("store_url", "");
    PSceneIntro::g_IsLoaded = false;
  }

  void MakeEngine(const std::string& deviceLanguage = "English") {
    m_backend.reset();
    m_engine.reset();  // one engine at a time
    m_bar.clear();
    platform::EngineOptions options;
    options.resources = MOSSBURY_RESOURCES_DIR;
    options.clock = platform::DeviceClock::Virtual(platform::DateTime::FromFields(2026, 1, 1, 9));
    options.seed = 3;
    options.deviceLanguage = deviceLanguage;
    m_engine = std::make_unique<platform::Engine>(options);
    m_backend = std::make_unique<platform::HeadlessBackend>(*m_engine);
    GameSetup::RegisterContent(*m_engine);
  }
  // Call this after MakeEngine: the reachability belongs to the current engine's services, and a
  // new engine would start without it.
  void UseServer(const TestHttpsServer& server) {
    GameSettings().Set("version_table_url", server.Url());
    GameSettings().Set("version_table_ca_file", server.caFile().string());
    m_engine->services().scriptedReachability().Set(platform::NetworkReachability::ViaLocalArea);
  }
  void Start() { GameSetup::StartGame(*m_engine, GameSetup::kStartScene); }
  // The start-up run to its hand-over, with the bar's value at the end of every frame of it.
  void RunStartUp() {
    Start();
    // Three things end the run: the scene changes, the update notice appears, or 600 frames have
    // been recorded. The last keeps a start-up that hangs from looping for ever, and the test then
    // fails on its scene check.
    while (scene() == "Intro" && m_bar.size() < 600 && !UpdateShowing()) {
      GameSetup::StepStartUpFrame(*m_backend);
      // The frame that leaves the scene is not recorded, since the bar has gone with it and a -1
      // would end the list.
      if (scene() == "Intro") {
        m_bar.push_back(Bar());
      }
    }
  }

  std::string scene() const { return m_engine->scenes().activeScene(); }
  float Bar() const {
    platform::GameObject* bar = m_engine->world().Find(kLoadingBar);
    // -1 lies outside the bar's range of 0 to 1, so a missing bar cannot pass for an empty one.
    return bar != nullptr ? bar->GetComponent<platform::ProgressBar>()->value() : -1.0f;
  }
  bool UpdateShowing() const {
    return m_engine->world().FindComponent<PUIPopupGameUpdate>() != nullptr;
  }
  int NewestVersion() const {
    const PGameVersion* newest = PCsvManager::Inst().csvGameVersion().GetData();
    return newest != nullptr ? newest->VersionCode.value() : -1;
  }

  std::unique_ptr<platform::Engine> m_engine;
  std::unique_ptr<platform::HeadlessBackend> m_backend;
  std::vector<float> m_bar;
};

TEST_F(StartUpTest, AFirstLaunchTakesTheDevicesLanguageWhenTheGameSpeaksItElseEnglish) {
  struct Case {
    const char* device;
    const char* chosen;
  };
  // Of the three Chinese settings only the simplified one selects Chinese. German falls back to
  // English here although the game accepts it as a saved choice.
  const Case cases[] = {
      {"Japanese", "Japanese"},
      {"Korean", "Korean"},
      {"Portuguese", "Portuguese"},
      {"Thai", "Thai"},
      {"ChineseSimplified", "Chinese"},
      {"ChineseTraditional", "English"},
      {"Chinese", "English"},
      {"French", "English"},
      {"German", "English"},
      {"Unknown", "English"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    // The flag is static and still set from the row before. Left so, the next start would count as
    // a later visit and load nothing into the new engine.
    PSceneIntro::g_IsLoaded = false;
    MakeEngine(c.device);
    RunStartUp();
    ASSERT_EQ(scene(), "Map");
    EXPECT_EQ(m_engine->localization().language(), c.chosen);
    EXPECT_EQ(PUserManager::Inst().MyLanguage(), c.chosen);
    EXPECT_EQ(GCryptPlayerPrefs::GetString("tkw_usr_strMyLanguage", "English"), c.chosen)
        << "the profile saved its keys at once";
    for (const PCsvManager::S_Table& table : PCsvManager::Inst().Tables()) {
      EXPECT_TRUE(table.csv->IsLoaded()) << table.strFile;
    }
  }
}

TEST_F(StartUpTest, AReturningPlayerReachesTheMapWithProgressAndLanguageKept) {
  MakeEngine("Japanese");
  PUserManager& user = PUserManager::Inst();
  // Each manager is loaded before it is changed and saved, so that loading cannot overwrite the
  // values set here. This has to follow MakeEngine, which brings a fresh store.
  user.Load(false);
  user.IsFirstPlay(false);
  user.MyLanguage("German");
  user.Save(false);
  PWorldMapManager::Inst().Load(false);
  PWorldMapManager::Inst().nowStageIndex(4);
  PWorldMapManager::Inst().Save(false);

  RunStartUp();
  ASSERT_EQ(scene(), "Map");
  // The device says Japanese and the profile German, so the saved choice must win over the device.
  EXPECT_EQ(m_engine->localization().language(), "German");
  EXPECT_EQ(PWorldMapManager::Inst().nowStageIndex(), 4);
  // A further second of frames would show a scene change that comes late.
  m_backend->StepSeconds(1);
  EXPECT_EQ(scene(), "Map") << "a returning player is not taken into a level";
}

TEST_F(StartUpTest, WithoutADownloadTheBarStartsFromTwoTenthsAndFillsUp) {
  MakeEngine();
  RunStartUp();
  ASSERT_EQ(scene(), "Map");
  ASSERT_GE(m_bar.size(), 25u) << "one table per frame";
  EXPECT_FLOAT_EQ(m_bar.front(), 0.2f);
  // A lowest value of 0.2 shows that the bar never dropped to the 0.0 or 0.1 that belong to a
  // download.
  EXPECT_FLOAT_EQ(*std::ranges::min_element(m_bar), 0.2f);
  EXPECT_TRUE(std::ranges::is_sorted(m_bar));
  EXPECT_FLOAT_EQ(m_bar.back(), 1.0f);
}

TEST_F(StartUpTest, ADownloadedTableSetsTheBarToOneTenthThenItFillsUpAndItsBuildIsChecked) {
  TestHttpsServer server;
  server.Respond({200, VersionTable(1)});
  MakeEngine();
  UseServer(server);
  RunStartUp();
  ASSERT_EQ(scene(), "Map") << "the newest build is the installed one";
  EXPECT_EQ(server.connections(), 1);
  EXPECT_EQ(PCsvManager::Inst().csvGameVersion().list.size(), 2u)
      << "the downloaded copy took the packaged table's place";
  ASSERT_GE(m_bar.size(), 3u);
  EXPECT_FLOAT_EQ(m_bar[0], 0.2f);
  EXPECT_FLOAT_EQ(m_bar[1], 0.0f) << "while the table is on its way";
  // The bar goes 0.2, then 0.0 during the download, then 0.1, and climbs to 1.0. Only the part
  // from 0.1 on is in rising order, so the check starts there.
  const auto tenth = std::ranges::find(m_bar, 0.1f);
  ASSERT_NE(tenth, m_bar.end()) << "after the download";
  EXPECT_TRUE(std::is_sorted(tenth, m_bar.end()));
  EXPECT_FLOAT_EQ(m_bar.back(), 1.0f);
}

TEST_F(StartUpTest, ANewerBuildShowsTheUpdateNoticeWhoseCloseGoesOnToTheMap) {
  TestHttpsServer server;
  server.Respond({200, VersionTable(2)});
  MakeEngine();
  UseServer(server);
  RunStartUp();
  ASSERT_TRUE(UpdateShowing());
  EXPECT_EQ(NewestVersion(), 2);
  m_backend->StepSeconds(2);
  EXPECT_EQ(scene(), "Intro") << "the notice waits for the player";
  // The key is only queued here and takes effect in the frames that follow.
  m_engine->input().QueueBackKey();
  m_backend->StepFrames(2);
  EXPECT_EQ(scene(), "Map");
}

TEST_F(StartUpTest, TheNoticeGoingWithItsSceneDoesNotLoadTheMap) {
  TestHttpsServer server;
  server.Respond({200, VersionTable(2)});
  MakeEngine();
  UseServer(server);
  RunStartUp();
  ASSERT_TRUE(UpdateShowing());
  // This removes the notice without the player closing it. If its removal counted as a close, the
  // map would be loaded in place of Demo.
  m_engine->scenes().LoadScene("Demo");
  m_backend->StepFrames(3);
  EXPECT_EQ(scene(), "Demo");
}

TEST_F(StartUpTest, TheUpdateButtonOpensTheStorePageAndQuits) {
  TestHttpsServer server;
  server.Respond({200, VersionTable(7)});
  GameSettings().Set("store_url", "https://store.example/mossbury");
  MakeEngine();
  UseServer(server);
  RunStartUp();
  PUIPopupGameUpdate* update = IntroUIManager::Inst().uiGameUpdate();
  ASSERT_TRUE(update != nullptr && update->IsShowing());
  // Calls the button's handler by name, so no touch has to find the button on the screen.
  update->gameObject().SendMessage("OnGoUpdate");
  EXPECT_TRUE(m_engine->quitRequested());
  EXPECT_EQ(m_engine->services().urlOpener().opened(),
            std::vector<std::string>{"https://store.example/mossbury"});
  m_backend->StepFrames(2);
  EXPECT_EQ(scene(), "Intro") << "quitting does not go on to the map";
}

TEST_F(StartUpTest, EveryFailedDownloadFallsBackToThePackagedTable) {
  struct Case {
    const char* name;
    // As the rows use it, the third value makes the server too slow to answer in time and the
    // fourth leaves out the length of the body.
    TestHttpsServer::Response response;
    const char* certificateHost;
    bool trusted = true;  // false: the client trusts another server's certificate only
  };
  // A valid table followed by 65536 filler characters. If the body were cut at the cap and still
  // read, the newest build would come out as 5 and not 1.
  const std::string overCap = VersionTable(5) + std::string(64 * 1024, '#');
  const Case cases[] = {
      {"an empty body", {200, ""}, "127.0.0.1"},
      {"an HTML page", {200, "<html><body>Not here</body></html>"}, "127.0.0.1"},
      {"a 404 carrying a table", {404, VersionTable(5)}, "127.0.0.1"},
      {"a server slower than the time-out", {200, VersionTable(5), true}, "127.0.0.1"},
      {"a body over the cap", {200, overCap}, "127.0.0.1"},
      {"a body over the cap of no given length", {200, overCap, false, true}, "127.0.0.1"},
      {"a certificate for another host", {200, VersionTable(5)}, "other.example"},
      {"a certificate nobody vouches for", {200, VersionTable(5)}, "127.0.0.1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PSceneIntro::g_IsLoaded = false;
    TestHttpsServer server(c.certificateHost);
    server.Respond(c.response);
    MakeEngine();
    UseServer(server);
    // Built only for the row that needs it, and kept until the end of the pass so that its
    // certificate file is there during the download. Its file replaces the one UseServer set, so
    // this must come after that call.
    std::optional<TestHttpsServer> stranger;
    if (!c.trusted) {
      GameSettings().Set("version_table_ca_file", stranger.emplace().caFile().string());
    }
    RunStartUp();
    // One connection shows that the packaged table was used because the download failed, and not
    // because none was attempted.
    EXPECT_EQ(server.connections(), 1) << "the download was tried";
    EXPECT_EQ(scene(), "Map") << "no update is offered";
    EXPECT_EQ(NewestVersion(), 1) << "the packaged table";
    EXPECT_EQ(PCsvManager::Inst().csvGameVersion().list.size(), 1u);
    EXPECT_FLOAT_EQ(m_bar.back(), 1.0f);
  }
}

TEST_F(StartUpTest, WithTheNetworkOffNothingIsTried) {
  TestHttpsServer server;
  server.Respond({200, VersionTable(9)});
  MakeEngine();
  UseServer(server);
  // Overrides what UseServer has just set. The address stays in place, so the missing network is
  // the one thing that prevents the download.
  m_engine->services().scriptedReachability().Set(platform::NetworkReachability::NotReachable);
  RunStartUp();
  EXPECT_EQ(scene(), "Map");
  EXPECT_EQ(server.connections(), 0);
  EXPECT_EQ(NewestVersion(), 1);
}

TEST_F(StartUpTest, TheEndOfTheSceneCancelsItsDownload) {
  TestHttpsServer server;
  server.Respond({200, "", true});
  // With 60 seconds allowed for the download, a connection that ends within the 5 seconds waited
  // below was closed by the scene change and not by the time-out.
  GameSettings().Set("version_table_timeout_ms", "60000");
  MakeEngine();
  UseServer(server);
  Start();
  while (m_engine->world().FindComponent<RPDataDownloader>() == nullptr) {
    m_backend->StepFrame();
  }
  // The connection must exist before the scene goes, or there would be nothing to cancel and the
  // later wait would prove nothing.
  ASSERT_TRUE(server.WaitForAccepted(1, std::chrono::seconds(5)));
  m_engine->scenes().LoadScene("Map");
  m_backend->StepFrame();
  EXPECT_EQ(m_engine->world().FindComponent<RPDataDownloader>(), nullptr);
  EXPECT_TRUE(server.WaitForEnded(1, std::chrono::seconds(5)))
      << "the connection was closed long before its time-out";
}

TEST_F(StartUpTest, TheLanguageButtonsChooseTheTextsAndTheProfilesLanguage) {
  MakeEngine();
  Start();
  // The scene's objects have to be in the world before the lookup below, whose result is used
  // without a check.
  m_backend->StepFrame();
  m_engine->world().FindComponent<PSceneIntro>()->OnChangeLang();
  PUIPopupChangeLanguage* popup = IntroUIManager::Inst().uiChangeLanguage();
  ASSERT_TRUE(popup != nullptr && popup->IsShowing());
  EXPECT_EQ(popup->gameObject().parent(), m_engine->world().Find("Panel (Popup upper)/Popup"));
  struct Case {
    const char* nation;
    const char* language;  // after the press
  };
  // The order matters, because a name that is not recognised keeps the language of the row before:
  // Button-XX stays at German, and button-kr, in lower case, stays at Chinese.
  const Case cases[] = {{"Button-TH", "Thai"},    {"Button-GM", "German"},
                        {"Button-XX", "German"},  {"Button-CN", "Chinese"},
                        {"button-kr", "Chinese"}, {"Button-KR", "Korean"}};
  for (const Case& c : cases) {
    popup->ChageLanguage(c.nation);
    EXPECT_EQ(m_engine->localization().language(), c.language) << c.nation;
    EXPECT_EQ(PUserManager::Inst().MyLanguage(), c.language) << c.nation;
  }
}

TEST_F(StartUpTest, ALaterVisitGoesStraightOnWithoutLoadingAgain) {
  TestHttpsServer server;
  server.Respond({200, VersionTable(1)});
  MakeEngine();
  RunStartUp();
  ASSERT_EQ(scene(), "Map");
  // The server is brought in after the first start-up, so any connection it counted would come
  // from the second visit.
  UseServer(server);
  // RunStartUp appends to the list, so the first visit's values must go before the second is
  // measured.
  m_bar.clear();
  RunStartUp();
  EXPECT_EQ(scene(), "Map");
  EXPECT_TRUE(m_bar.empty()) << "the map follows the first frame";
  EXPECT_EQ(server.connections(), 0) << "the version table is loaded already";
}

}  // namespace
