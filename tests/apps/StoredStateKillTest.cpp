#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameRun.h"
#include "framework/GCrypt.h"
#include "framework/GameSettings.h"
#include "support/TempDir.h"
#include "worldmap/PWorldMapManager.h"

extern char** environ;

namespace {

constexpr std::string_view kKey = "0123456789abcdef0123456789ABCDEF";

// The headless runner as a child process on a save folder of its own, killed by SIGKILL as a
// phone kills a game in the background: no pause, no quit, no chance to save.
class StoredStateKillTest : public ::testing::Test {
 protected:
  StoredStateKillTest() {
    GameSettings().Set("aes_key", kKey);
    m_home.Write("settings.ini", "aes_key = " + std::string(kKey) + "\n");
  }

  // Starts the runner on the script; its standard output goes to the pipe when one is asked for.
  pid_t Spawn(const std::string& script, int* output = nullptr) {
    const std::filesystem::path file = m_home.Write("script.txt", script);
    std::vector<std::string> args = {MOSSBURY_HEADLESS,
                                     "--resources",
                                     MOSSBURY_RESOURCES_DIR,
                                     "--settings",
                                     (m_home.path() / "settings.ini").string(),
                                     "--save-dir",
                                     saves().string(),
                                     "--seed",
                                     "3",
                                     "--clock",
                                     "2026-01-01 09:00:00",
                                     "--script",
                                     file.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) {
      argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    // The player's own settings and saves stay out of it.
    std::string config = "XDG_CONFIG_HOME=" + (m_home.path() / "config").string();
    std::string data = "XDG_DATA_HOME=" + (m_home.path() / "data").string();
    std::vector<char*> env = {config.data(), data.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (output != nullptr) {
      EXPECT_EQ(::pipe(pipeEnds), 0);
      posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
      posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    EXPECT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), env.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    if (output != nullptr) {
      ::close(pipeEnds[1]);
      *output = pipeEnds[0];
    }
    return child;
  }

  static void Kill(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the runner ended before it was killed";
  }

  std::filesystem::path saves() const { return m_home.path() / "saves"; }
  std::filesystem::path storeFile() const { return saves() / "prefs.json"; }

  // The frontier the store file holds: 0 for a store with none (or no file yet). The file must be
  // whole: a JSON object of encrypted texts, never torn, never empty.
  int StoredFrontier() const {
    std::ifstream in(storeFile());
    if (!in) {
      return 0;
    }
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json stored = nlohmann::json::parse(text.str(), nullptr, false);
    EXPECT_TRUE(stored.is_object() && !stored.empty()) << "a torn or empty store: " << text.str();
    const std::optional<std::string> key = GCrypt::AES_encrypt("tkw_usr_m_nNowStagetIndex", kKey);
    if (!stored.is_object() || !stored.contains(*key)) {
      return 0;
    }
    const std::optional<std::string> value =
        GCrypt::AES_decrypt(stored[*key].get<std::string>(), kKey);
    EXPECT_TRUE(value.has_value());
    return value ? std::stoi(*value) : 0;
  }

  testing_support::TempDir m_home;
};

// The script of one run: the stages from the frontier on, each won with the test aid, short of the
// last stage; then the run waits on the map (days of game time) until it is killed.
std::string WinStagesFrom(int frontier) {
  std::string script;
  const int last = std::min(frontier + 10, PWorldMapManager::kStageCount - 1);
  for (int stage = frontier + 1; stage <= last; ++stage) {
    script += "play " + std::to_string(stage) + "\nwin\n";
  }
  for (int hour = 0; hour < 24 * 7; ++hour) {
    script += "seconds 3600\n";
  }
  return script;
}

// Runs killed at random moments, from the start to twice the time this machine takes to flush a
// first win (a sanitizer build runs many times slower): what a run flushed is never lost, and the
// file is whole whenever it is read, during the run and after the kill.
TEST_F(StoredStateKillTest, AKilledRunNeverTearsTheStoreNorLosesWhatWasFlushed) {
  constexpr int kKills = 200;
  int flushed = 0;  // the furthest frontier a whole file has shown so far
  const auto started = std::chrono::steady_clock::now();
  const pid_t first = Spawn(WinStagesFrom(flushed));
  while (flushed == 0 && std::chrono::steady_clock::now() < started + std::chrono::minutes(1)) {
    flushed = StoredFrontier();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  Kill(first);
  ASSERT_GT(flushed, 0) << "the first run flushed no win within a minute";
  const auto firstWin = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);
  std::mt19937 random(2026);
  std::uniform_int_distribution<std::int64_t> delayMicroseconds(0, 2 * firstWin.count());
  for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const pid_t child = Spawn(WinStagesFrom(flushed));
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::microseconds(delayMicroseconds(random));
    while (std::chrono::steady_clock::now() < deadline) {
      flushed = std::max(flushed, StoredFrontier());
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    Kill(child);
    const int kept = StoredFrontier();
    EXPECT_GE(kept, flushed);
    flushed = std::max(flushed, kept);
    GameRun restart(saves());
    EXPECT_EQ(PWorldMapManager::Inst().nowStageIndex(), kept) << "the restart reads the file";
  }
  RecordProperty("frontier", flushed);
  EXPECT_FALSE(std::filesystem::exists(saves() / "prefs.json.damaged-1"));
}

// Half a second after a win, the clear popup still open, the win is on the device.
TEST_F(StoredStateKillTest, AWinIsKeptWhenTheGameIsKilledWithItsClearPopupStillShowing) {
  int output = -1;
  const pid_t child =
      Spawn("play 1\nwin\nseconds 0.5\ndump Level Clear(Clone)\nprogress\nseconds 3600\n", &output);
  FILE* lines = ::fdopen(output, "r");
  ASSERT_NE(lines, nullptr);
  std::vector<std::string> printed(1);
  for (int c = 0; printed.size() <= 3 && (c = std::fgetc(lines)) != EOF;) {
    if (c == '\n') {
      printed.emplace_back();
    } else {
      printed.back().push_back(static_cast<char>(c));
    }
  }
  Kill(child);
  std::fclose(lines);
  ASSERT_EQ(printed.size(), 4u);
  EXPECT_NE(printed[0].find("\"clearPopup\":true"), std::string::npos) << printed[0];
  EXPECT_EQ(printed[1].rfind("{\"active\":true,", 0), 0u) << "the clear popup still shows";
  EXPECT_NE(printed[2].find("\"nowStageIndex\":1"), std::string::npos) << printed[2];

  GameRun restart(saves());
  EXPECT_EQ(PWorldMapManager::Inst().nowStageIndex(), 1);
  EXPECT_GE(PWorldMapManager::Inst().GetStageClearGrade(1), 1);
}

}  // namespace
