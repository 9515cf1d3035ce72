/*
 * Sends back keys through engine frames and checks which popup answers. A StandInPopup pushes
 * itself on the PEscapeManager stack when enabled, pops itself when disabled, and writes each
 * method that runs into the fixture's journal. The order in which popups are shown is therefore
 * the order of the stack. When no live entry is left, the manager asks the function registered for
 * the current scene for a popup to open. The tests read the journal, the active flags and the
 * stack itself.
 */
#include <gtest/gtest.h>

#include "framework/PEscapeManager.h"
#include "framework/PUIBase.h"
#include "platform/DebugLog.h"
#include "support/EngineFixture.h"

using platform::GameObject;
using platform::Ref;

namespace {

// A popup as the game's popups behave towards the back key: it pushes itself with its back-key
// method when shown and pops itself when hidden; its methods note that they ran and hide it.
class StandInPopup : public PUIBase {
 public:
  // Registers OnClose and OnGet whatever func says, so any other name, such as "OnNo", finds no
  // receiver. The journal is held by reference and must outlive the calls to these methods.
  StandInPopup(std::vector<std::string>& journal, std::string func)
      : m_journal(journal), m_func(std::move(func)) {
    for (const char* method : {"OnClose", "OnGet"}) {
      RegisterMessage(method, [this, method] {
        m_journal.push_back(gameObject().name() + ":" + method);
        gameObject().SetActive(false);
      });
    }
  }

 protected:
  void OnEnable() override {
    PUIBase::OnEnable();
    PEscapeManager::Inst().Push(gameObject(), m_func);
  }
  void OnDisable() override {
    // Asks IsValid before Inst, so a popup disabled when there is no manager leaves the stack
    // alone.
    if (PEscapeManager::IsValid()) {
      PEscapeManager::Inst().Pop(gameObject());
    }
  }

 private:
  std::vector<std::string>& m_journal;
  std::string m_func;
};

class PEscapeManagerTest : public testing_support::EngineFixture {
 protected:
  // Each scene gets a "UI Root" because MakePopup looks it up as the parent. "Admob" is given no
  // popup, which makes it the case where a back key on an empty stack opens nothing.
  void SetUp() override {
    for (const char* scene : {"Intro", "Map", "Level", "Admob"}) {
      engine().scenes().Register(scene, [](platform::World& w) { w.Create("UI Root"); });
    }
    LoadScene("Map");
    // Stand-ins for the popup registries: the exit popup on the map and at start-up, the pause
    // popup in a level, each made on first request.
    escape().SetEmptyStackPopup("Intro", [this] { return Registry(exitPopup, "PopupExit"); });
    escape().SetEmptyStackPopup("Map", [this] { return Registry(exitPopup, "PopupExit"); });
    escape().SetEmptyStackPopup("Level", [this] { return Registry(pausePopup, "PopupPause"); });
  }

  PEscapeManager& escape() { return PEscapeManager::Inst(); }

  void LoadScene(const char* scene) {
    engine().scenes().LoadScene(scene);
    Frames(1);
  }
  // A Ref tests false once its object is destroyed, so a popup lost with its scene is made anew in
  // the current one: the exit popup made in "Intro" is replaced after "Map" loads. It is returned
  // hidden, and showing it is what pushes its entry.
  GameObject* Registry(Ref<GameObject>& cached, const char* name) {
    if (!cached) {
      cached = &MakePopup(name, "OnClose", false);
    }
    return cached.get();
  }
  // The object is hidden before the component joins, so OnEnable runs only at the last SetActive
  // and pushes one entry at a known moment. With show false nothing is pushed.
  GameObject& MakePopup(const std::string& name, std::string func, bool show = true) {
    GameObject& popup = world().Create(name, world().Find("UI Root"));
    popup.SetActive(false);
    popup.AddComponent<StandInPopup>(journal, std::move(func));
    popup.SetActive(show);
    return popup;
  }
  // The queued key takes effect in the frame that follows, so the result can be checked on return.
  void Back() {
    engine().input().QueueBackKey();
    Frames(1);
  }

  std::vector<std::string> journal;
  Ref<GameObject> exitPopup;
  Ref<GameObject> pausePopup;
};

TEST_F(PEscapeManagerTest, TheBackKeyRunsTheTopPopupsMethodAndThenTheOneBelow) {
  GameObject& a = MakePopup("PopupA", "OnClose");
  GameObject& b = MakePopup("PopupB", "OnGet");
  // OnGet hides PopupB, and its OnDisable pops the entry, which brings PopupA to the top for the
  // second key.
  Back();
  EXPECT_EQ(journal, (std::vector<std::string>{"PopupB:OnGet"}));
  EXPECT_FALSE(b.activeSelf());
  Back();
  EXPECT_EQ(journal, (std::vector<std::string>{"PopupB:OnGet", "PopupA:OnClose"}));
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(escape().stack.empty());
}

TEST_F(PEscapeManagerTest, APopupHiddenUnderAnotherIsNeverRunAgain) {
  GameObject& a = MakePopup("PopupA", "OnGet");
  GameObject& b = MakePopup("PopupB", "OnClose");
  // Pop compares only with the top entry, here PopupB, so hiding A removes nothing. Once B is
  // gone, A's entry is on top with an inactive object, and the next key passes over it and opens
  // the map's exit popup.
  a.SetActive(false);
  ASSERT_EQ(escape().stack.size(), 2u) << "hiding A while B is on top leaves A's entry under B";
  b.SetActive(false);
  ASSERT_EQ(escape().stack.size(), 1u) << "hiding B removes B's entry only";
  EXPECT_EQ(escape().stack.back().go.get(), &a);

  Back();
  EXPECT_EQ(journal, std::vector<std::string>{}) << "A's OnGet must not pay out again";
  EXPECT_TRUE(exitPopup && exitPopup->activeSelf()) << "with nothing live left, the exit popup";
}

TEST_F(PEscapeManagerTest, PopRemovesOnlyTheTopAndOnlyByName) {
  GameObject& first = MakePopup("PopupSame", "OnClose");
  GameObject& second = MakePopup("PopupSame", "OnGet");
  GameObject& other = MakePopup("PopupOther", "OnClose");
  escape().Pop(first);
  EXPECT_EQ(escape().stack.size(), 3u) << "a differently named top stays";
  other.SetActive(false);
  // With the stack at first, second, this removes the entry of second, since both share the name
  // "PopupSame". Pop takes away the entry only, so second stays active.
  escape().Pop(first);
  ASSERT_EQ(escape().stack.size(), 1u) << "the same name on top is enough";
  EXPECT_EQ(escape().stack.back().go.get(), &first);
  EXPECT_TRUE(second.activeSelf());
  escape().stack.clear();
  escape().Pop(first);  // an empty stack: nothing happens
  EXPECT_TRUE(escape().stack.empty());
}

TEST_F(PEscapeManagerTest, PopupsDestroyedWithTheirSceneAreNeverReached) {
  LoadScene("Level");
  MakePopup("PopupA", "OnClose");
  MakePopup("PopupB", "OnClose");
  // The scene's end destroys A before B: A's pop meets B on top and leaves A's entry behind.
  LoadScene("Map");
  ASSERT_EQ(escape().stack.size(), 1u);
  EXPECT_FALSE(escape().stack.back().go);

  Back();
  EXPECT_EQ(journal, std::vector<std::string>{});
  EXPECT_TRUE(escape().stack.size() == 1u && escape().stack.back().go == exitPopup.get())
      << "the dead entry is dropped and the exit popup pushed itself";
}

TEST_F(PEscapeManagerTest, AnEmptyStackOpensTheScenesPopup) {
  struct Case {
    const char* scene;
    const char* shown;  // nullptr: nothing
  };
  // The second back key closes the popup of each scene, so the next scene starts with an empty
  // stack. The pause popup of "Level" goes with its scene, which is why "Admob" can expect neither
  // popup.
  for (const Case& c : {Case{"Intro", "PopupExit"}, Case{"Map", "PopupExit"},
                        Case{"Level", "PopupPause"}, Case{"Admob", nullptr}}) {
    LoadScene(c.scene);
    Back();
    GameObject* shown = world().Find("UI Root/" + std::string(c.shown ? c.shown : "PopupExit"));
    if (c.shown == nullptr) {
      EXPECT_EQ(world().Find("UI Root/PopupPause"), nullptr) << c.scene;
      EXPECT_EQ(shown, nullptr) << c.scene;
      EXPECT_TRUE(escape().stack.empty());
      continue;
    }
    ASSERT_NE(shown, nullptr) << c.scene;
    EXPECT_TRUE(escape().stack.size() == 1u && escape().stack.back().go == shown) << c.scene;
    // A second back key runs the popup's own entry, which hides it.
    Back();
    EXPECT_FALSE(shown->activeSelf()) << c.scene;
    EXPECT_EQ(journal.back(), std::string(c.shown) + ":OnClose");
    EXPECT_TRUE(escape().stack.empty());
  }
}

TEST_F(PEscapeManagerTest, AnEmptyMethodNameHidesAndAMissingOneIsLoggedOnly) {
  // PopupQuiet is pushed first and lies under PopupWrong. A method without receiver hides nothing,
  // so PopupWrong keeps its entry and blocks the key until it is hidden by hand. The empty name
  // then hides PopupQuiet without running a method, and the journal stays empty.
  GameObject& quiet = MakePopup("PopupQuiet", "");
  GameObject& wrong = MakePopup("PopupWrong", "OnNo");
  platform::DebugLogCapture log;
  Back();
  EXPECT_TRUE(log.Contains("SendMessage OnNo has no receiver")) << "the engine's missing receiver";
  EXPECT_TRUE(wrong.activeSelf());
  EXPECT_EQ(escape().stack.size(), 2u) << "the entry stays";

  wrong.SetActive(false);
  Back();
  EXPECT_FALSE(quiet.activeSelf());
  EXPECT_TRUE(escape().stack.empty());
  EXPECT_TRUE(journal.empty());
}

TEST_F(PEscapeManagerTest, OnlyTheFrameOfTheReleaseCounts) {
  MakePopup("PopupA", "OnClose");
  Frames(3);
  EXPECT_TRUE(journal.empty());
  Back();
  // If the key counted again in each of these frames, it would first open the exit popup and then
  // run its OnClose, which would add a second journal line.
  Frames(3);
  EXPECT_EQ(journal.size(), 1u);
}

}  // namespace
