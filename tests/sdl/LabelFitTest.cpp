// Every text of the level's HUD, the level's popups and the map screen fits the width of its
// label, in each of the game's languages and with the longest values the labels show, measured
// with the font the window draws that language in.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SdlFixture.h"
#include "apps/GameSetup.h"
#include "data/PCsvManager.h"
#include "data/PRowDescription.h"
#include "framework/GText.h"
#include "meta/PFreeRewardLadder.h"
#include "meta/PMailBoxManager.h"
#include "meta/ui/PShopTemplates.h"
#include "meta/ui/PUIBattleZoneDefeat.h"
#include "meta/ui/PUIBattleZoneWin.h"
#include "meta/ui/PUIPopupConfirmFreeReward.h"
#include "meta/ui/PUIPopupInputHungryCoupon.h"
#include "meta/ui/PUIPopupLabNode.h"
#include "meta/ui/PUIPopupMailBoxNode.h"
#include "meta/ui/PUIPopupQuestNode.h"
#include "meta/ui/PUIPopupRoulette.h"
#include "platform/Label.h"
#include "platform/Localization.h"
#include "platform/ScriptedCoupons.h"
#include "platform/TemplateRegistry.h"
#include "platform/Utf8.h"
#include "puzzle/PHudTemplates.h"
#include "puzzle/PTestPanelSlot.h"
#include "puzzle/PUIManager.h"
#include "worldmap/PState.h"
#include "worldmap/PWorldMapPopup.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;

// The texts a label without a key of its own shows, found by a part of its path.
struct Sample {
  // Matched as a plain substring of the path that PathOf builds, so it can name a parent, a clone
  // suffix or only the start of a numbered name. One entry may reach many labels, and one label
  // may be reached by many entries.
  std::string_view where;
  // Each of these is measured on its own, so one text that is too wide is enough to report the
  // label.
  std::vector<std::string> texts;
};

// Every quest text of the current language's table.
std::vector<std::string> QuestTexts() {
  // Reads the table of whatever language is set at the moment of the call, so the language under
  // test has to be selected first.
  std::vector<std::string> texts;
  for (const PQuest& quest : PCsvManager::Inst().csvQuestOfLanguage().list) {
    texts.push_back(quest.ToString());
  }
  return texts;
}

// The title of every source of mail, a stage reward's with the last stage.
std::vector<std::string> MailTitles() {
  std::vector<std::string> titles;
  // The bound is inclusive: with N entries in kTypeMembers the loop asks for N + 1 titles, from
  // source 0 to source N.
  for (int source = 0; source <= static_cast<int>(PMailBoxManager::kTypeMembers.size()); ++source) {
    // The stage number is handed to every source's text, so the loop needs no special case for the
    // stage reward.
    titles.push_back(GText::LocalText(PMailBoxManager::TitleKey(source), {"372"}));
  }
  return titles;
}

// Every message of a won or lost battle, in the language the table was read in.
std::vector<std::string> BattleMessages() {
  const PBattleZoneMessageCsv& messages = PCsvManager::Inst().csvBattlezoneMsg();
  // A copy, so that appending the lost-battle messages leaves the shared table as it was. The win
  // and the defeat timeline are both checked against the joined list.
  std::vector<std::string> texts = messages.listWin;
  texts.insert(texts.end(), messages.listLose.begin(), messages.listLose.end());
  return texts;
}

// The laboratory's text of the key about each product of the lab table.
std::vector<std::string> LabTexts(std::string_view key) {
  std::vector<std::string> texts;
  for (const PLab& row : PCsvManager::Inst().csvLab().list) {
    // The key's text is filled with the product's description, so the width depends on both. The
    // callers use it for the confirmation and for the pending, finished and failed states.
    texts.push_back(GText::LocalText(key, {PUIPopupLabNode::Description(row)}));
  }
  return texts;
}

// The name and amount of every gift of the daily gift table.
std::vector<std::string> DailyGiftTexts() {
  std::vector<std::string> texts;
  for (const PDailyGift& row : PCsvManager::Inst().csvDailyGift().list) {
    // The pattern is a literal and not a localization key; only the description put in place of
    // {0} can differ by language. A count of 3 gives the description followed by " x3".
    texts.push_back(
        GText::Format("{0} x{1}", {PRowDescription::Of(row), std::to_string(row.count.value())}));
  }
  return texts;
}

// The confirmation of every prize of the free-reward ladder.
std::vector<std::string> FreeRewardTexts() {
  std::vector<std::string> texts;
  for (const PFreeRewardLadder::Prize& prize : PFreeRewardLadder::kPrizes) {
    // The ladder holds only an item and an amount, so the name comes from the roulette row that
    // stands for the same item. The lookup can give null, in which case the message is still built
    // and measured, with an empty name.
    const PRoulette* row =
        PCsvManager::Inst().csvRoulette().GetViaSeq(PUIPopupConfirmFreeReward::RowOf(prize.item));
    texts.push_back(GText::LocalText(
        "PopMail_freeReward",
        {row != nullptr ? PRowDescription::Of(*row) : "", std::to_string(prize.amount)}));
  }
  return texts;
}

// The roulette's name of every slot, alone (on the wheel) or in the result's message.
std::vector<std::string> RouletteTexts(bool inMessage) {
  std::vector<std::string> texts;
  for (const PRoulette& row : PCsvManager::Inst().csvRoulette().list) {
    const std::string name = PRowDescription::Of(row);
    // The wheel and the result message have labels of different widths, so the bare name and the
    // full sentence are sampled separately: false gives the name, true the sentence with name and
    // count.
    texts.push_back(inMessage ? GText::LocalText("PopRoulette_result",
                                                 {name, std::to_string(row.count.value())})
                              : name);
  }
  return texts;
}

// Every LocalText call and table read here runs at once and yields finished strings. Call it only
// after the language is set, and again for each language; a list kept from another language would
// measure the wrong texts.
std::vector<Sample> Samples() {
  // A seven-digit score with its separators, used by the HUD's score label and by the clear and
  // fail windows.
  const std::string bigScore = GText::Grouped(1'000'000);
  const std::string berries = "99999";
  // The order of entries has no meaning, because TextsOf adds the texts of every match and does
  // not stop at the first. A path ending in "Top/Clover/Label (Count)" gets "999" from the general
  // "Label (Count)" entry as well as the grouped 99,999 from its own. In the same way, "Label
  // (Price)" stands here twice, and its labels are measured with both "150" and "999". A short key
  // therefore puts its texts on every label whose path contains it, so a longer path is needed
  // when a text belongs to one popup only.
  return {
      {"Score/Label (Moves)", {"99"}},
      {"Score/Label (Score)", {bigScore}},
      {"Label (Count)", {"999"}},
      {"Label (Mission)-", {"999"}},
      {"Label (Value)", {"9999"}},
      {"Window (Clear)/Label (Level)", {GText::LocalText("PopLevel_lv", {"372"})}},
      {"Window (Clear)/Label (Score)", {GText::LocalText("PopLevel_clearscore", {bigScore})}},
      {"Window (Clear)/Label (Message)",
       {GText::LocalText("OneLeft in level"), GText::LocalText("noMore in level")}},
      {"Group (Reward)/Label (Clover)", {"x200"}},
      {"Group (AddReward)/Label (Clover)", {"x400"}},
      {"Level Fail(Clone)/Label (Score)", {GText::LocalText("PopLevel_failscore") + bigScore}},
      {"Label (MyBerry)", {GText::LocalText("MyBerry", {berries})}},
      {"Description/Label (Moves)", {"+10"}},
      {"Description/Label (Ment)", {GText::LocalText("moves via ad", {"10"})}},
      {"LevelLockAlert(Clone)/Label (Text)", {GText::LocalText("WorldTutoAlert")}},
      {"(BerryForShop)(Clone)/Label (Berry)", {GText::LocalText("BerryShop_mine", {berries})}},
      {"Label (NeedBerry)", {GText::LocalText("BerryShop_notenough", {berries})}},
      {"Purchase (InGame)(Clone)/Label (Berry)", {"x" + berries}},
      {"Label (CurrentLv)", {"Level 372", "Random Level 372"}},
      {"Label (NeedStar)", {"999"}},
      {"Animation/Label (Title)", {GText::LocalText("PopLevel_lv", {"372"})}},
      {"Label (Mission Qty)", {"999"}},
      {"Label (ItemQty)", {"x999"}},
      {"Clover Notice/Label", {GText::LocalText("noMore in level")}},
      {"Top/Clover/Label (Count)", {GText::Grouped(99'999)}},
      {"Top/Strawberry/Label (Count)", {GText::Grouped(99'999)}},
      {"Top/Heart/Label (ChargeTime)", {"29:59", GText::LocalText("Manager_heart")}},
      {"Label (Flower)", {"999/150"}},
      {"Label (Price)", {"150"}},
      {"Stage Map/Label (Title)", {GText::LocalText("StageMap_title", {"271", "300"})}},
      {"Quest List(Clone)/Pending/Label (Desc)", QuestTexts()},
      {"Quest List(Clone)/Recved/Label (Desc)", QuestTexts()},
      {"Quest List(Clone)/Pending/Label (Count)", {"300/300"}},
      {"Quest List(Clone)/Pending/Label (Clover)", {"x100"}},
      {"Label (worldName)",
       {GText::LocalText("World-1"), GText::LocalText("World-2"), GText::LocalText("World-3"),
        GText::LocalText("World-4"), GText::LocalText("World-5")}},
      {"Pet Count/Label (Txt)", {"10/10"}},
      {"Label (Price)", {"999"}},
      {"Pet List(Clone)/Label (Lv)", {"Lv.30"}},
      {"Disable Change World(Clone)/Label (Message)",
       {GText::LocalText("nowInWorld"), GText::LocalText("disableChageWorld")}},
      {"MailBox List(Clone)/Label (Desc)", MailTitles()},
      {"Timeline (Win)(Clone)/Label (Msg)", BattleMessages()},
      {"Timeline (Defeat)(Clone)/Label (Msg)", BattleMessages()},
      {"BattleZone(Clone)/Label (Time)", {"35:01"}},
      {"Button (Activity)/Label (Clover)", {"-10"}},
      {"Group (Fight)/Label (Clover)", {"-20"}},
      {"Infomation/Label (Battle 1)", {GText::LocalText("Tuto_battle1", {"2"})}},
      {"Infomation/Label (Battle 2)", {GText::LocalText("Tuto_battle2", {"20"})}},
      {"Infomation/Label (Battle 3)", {GText::LocalText("Tuto_battle3", {"4"})}},
      {"HUD Activity (Notification)(Clone)/Label (Message)", {GText::LocalText("PopBattle_open")}},
      {"Confirm (MailBox)(Clone)/Label (Message)",
       {GText::LocalText("PopMail_recieved"), GText::LocalText("PopMail_confirm")}},
      {"HUD Activity (Notification)(Clone)/Label (Message)",
       {GText::LocalText("PopLab_lookaround"), GText::LocalText("PopLab_checkout")}},
      {"Confirm (Lab)(Clone)/Label (Message)", LabTexts("PopLab_needclover")},
      {"Laboratory (Pending)/Label (Making Msg)", LabTexts("LabPending")},
      {"Laboratory (Finish)/Label (Recieve Msg)", LabTexts("LabFinish")},
      {"Laboratory (Fail)/Label (Fail Msg)", LabTexts("LabFail")},
      {"Lock/Label (Lock Msg)", {GText::LocalText("PopLab_openlevel", {"373"})}},
      {"Progress/Label (Time)", {"120:00"}},
      {"Events (Detail)(Clone)/Label (Desc)",
       {GText::LocalText("EventInfo_1"), GText::LocalText("EventInfo_2"),
        GText::LocalText("EventInfo_3")}},
      {"Events (Detail)(Clone)/Label (Period)",
       {GText::LocalText("Event1_period"), GText::LocalText("Event2_period"),
        GText::LocalText("Event3_period")}},
      {"Stages/Event Level-", {"x99", "CLEAR!"}},
      {"Gift Release/Label (Gift)", DailyGiftTexts()},
      {"Gift Release/Label (RemainTime)", {"120:00"}},
      {"Label (Clover Count)", {"x99"}},
      {"Label (Next Reward)", {GText::LocalText("DG_remaintime") + "23:59:60"}},
      {"Confirm (FreeReward)(Clone)/Label (Message)", FreeRewardTexts()},
      {"NotEnough (Cooltime)(Clone)/Label (Time)", {"10:00"}},
      {"Reward List/CoolTime/Label (CoolTime)", {"10:00"}},
      {"Button (Spin)/Label (Clover)", {"[b]-10[/b]"}},
      {"Animation (Wheel)/Rim/", RouletteTexts(false)},
      {"Group (GetItem)/Label (Message)", RouletteTexts(true)},
      {"Heart Shop(Clone)/Label (ChargeTime)",
       {GText::LocalText("HS_charging", {"29:59"}),
        GText::LocalText("HS_charging", {GText::LocalText("Manager_heart")})}},
      {"Free Reward/CoolTime/Label (CoolTime)", {"10:00"}},
      {"Label (RequireBerry)", {GText::LocalText("BerryShop_notenough", {berries})}},
      {"Input/Label (Input)", {std::string(PUIPopupInputHungryCoupon::kMaxCoupon, 'W')}},
      {"Wrong CouponNumber(Clone)/Label (Message)", {platform::ScriptedCoupons::kUnknownCoupon}},
      {"Check MailBox for Exchange(Clone)/Label (Message)",
       {GText::LocalText("ExchangeMsg", {"40", "20"})}},
      {"Label (CurrentQty)", {GText::LocalText("Exchange_Desc_CurrentQty", {"9,999"})}},
      {"Tab (", {"x416", "99"}},
      {"Label (SaleDay)", {GText::LocalText("VIP_day", {"99"}), GText::LocalText("VIP_lastday")}},
  };
}

// Climbs to the root and joins the names on the way back, root first: a label "A" under "UI Root
// (2D)" under "Level" gives "Level/UI Root (2D)/A". The samples' keys are written against this
// form, so renaming an object on the path can detach its samples.
std::string PathOf(const GameObject& object) {
  return object.parent() == nullptr ? object.name()
                                    : PathOf(*object.parent()) + "/" + object.name();
}

// Check walks an object tree, asks TextsOf what each label may show, and passes each text to
// TextWidth and MissingGlyph. The parameter is the language, which also selects the font.
class LabelFitTest : public testing_support::SdlFixture,
                     public testing::WithParamInterface<std::string_view> {
 protected:
  // Holds copies of the strings, since it is reported only after the whole tree has been walked.
  struct Misfit {
    std::string label;
    std::string text;
    int width;
    float room;
  };

  // The widest line of the text in the label's font size, in UI units.
  int TextWidth(std::string_view text, int fontSize) {
    TTF_Font* font = fonts.Font(GetParam());
    // The size is a state of the font object, which labels of different sizes share, so it is set
    // anew before each measurement.
    TTF_SetFontSize(font, fontSize);
    int widest = 0;
    std::size_t begin = 0;
    // The comparison includes the end, and begin moves one past each line's end, which is what
    // stops the loop. For "ab\ncd", of size 5, the lines are [0, 2) and [3, 5), then begin becomes
    // 6 and the loop ends. An empty text makes one pass with an empty line and measures 0.
    while (begin <= text.size()) {
      // After the last line break find returns npos, the largest size_t, and min turns it into the
      // end of the text.
      const std::size_t end = std::min(text.find('\n', begin), text.size());
      const std::string line(text.substr(begin, end - begin));
      int w = 0;
      int h = 0;
      // An empty line, such as one between two breaks, adds no width, so it needs no measuring.
      // TTF_SizeUTF8 returns 0 on success.
      if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) {
        widest = std::max(widest, w);
      }
      begin = end + 1;
    }
    return widest;
  }

  // The first character of the text that the language's font has no glyph for, or a malformed
  // byte; none when the font draws every character.
  std::optional<char32_t> MissingGlyph(std::string_view text) {
    TTF_Font* font = fonts.Font(GetParam());
    // The loop header has no step because Decode itself moves pos past the character it read.
    for (std::size_t pos = 0; pos < text.size();) {
      const std::optional<char32_t> c = platform::Utf8::Decode(text, pos);
      // A line break is exempt: it separates lines and is never drawn, so the font needs no glyph
      // for it.
      if (!c || (*c != U'\n' && TTF_GlyphIsProvided32(font, *c) == 0)) {
        // A malformed byte has no code point to report, so the replacement character U+FFFD stands
        // for it in the failure message.
        return c.value_or(U'\uFFFD');
      }
    }
    return std::nullopt;
  }

  // The texts the label shows: its key's text or the text it was given, and the samples.
  std::vector<std::string> TextsOf(const platform::Label& label, const std::string& path,
                                   const std::vector<Sample>& samples) {
    // Stays empty when the label has neither key nor text and no sample matches; Check reports
    // that as a failure.
    std::vector<std::string> texts;
    // The key wins over the text: a label with a key is measured with the looked-up text, and its
    // current text is not considered.
    if (!label.key().empty()) {
      texts.push_back(GText::LocalText(label.key()));
    } else if (!label.text().empty()) {
      texts.push_back(label.text());
    }
    // Samples come on top of the label's own text, so a placeholder set in the template is
    // measured along with the longest values.
    for (const Sample& sample : samples) {
      if (path.find(sample.where) != std::string::npos) {
        texts.insert(texts.end(), sample.texts.begin(), sample.texts.end());
      }
    }
    return texts;
  }

  // Visits the object and then everything below it. It does not ask whether an object is active,
  // so labels that start hidden are checked too.
  void Check(const GameObject& object, const std::vector<Sample>& samples) {
    if (const auto* label = object.GetComponent<platform::Label>()) {
      const std::string path = PathOf(object);
      const std::vector<std::string> texts = TextsOf(*label, path, samples);
      // Keeps the list of samples complete: a new label that gets its text only at run time fails
      // here until Samples has an entry for its path. The failure does not stop the walk.
      EXPECT_FALSE(texts.empty()) << path << " has no text to check";
      ++checked;
      for (const std::string& text : texts) {
        const int width = TextWidth(text, label->fontSize);
        // A text exactly as wide as its label fits: in a label of 120, a width of 120 passes and
        // 121 is a misfit.
        if (static_cast<float>(width) > label->width) {
          misfits.push_back({path, text, width, label->width});
        }
        // Independent of the width, since a text can fit and still contain a character the font
        // cannot draw. At most one character per text is reported, the first one found.
        if (const std::optional<char32_t> c = MissingGlyph(text)) {
          ADD_FAILURE() << path << ": the " << GetParam() << " font has no glyph U+" << std::hex
                        << static_cast<std::uint32_t>(*c) << " of \"" << text << "\"";
        }
      }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      Check(object.child(i), samples);
    }
  }

  // Counts labels, not texts: a label with five samples adds one.
  int checked = 0;
  std::vector<Misfit> misfits;
};

TEST_P(LabelFitTest, EveryTextOfTheHudThePopupsAndTheMapFitsItsLabel) {
  // Fatal, because TextWidth and MissingGlyph use the font without testing it for null.
  ASSERT_NE(fonts.Font(GetParam()), nullptr);
  // Comes before the scene, the popups and the samples are built, as all of them may look texts up
  // while they are being made.
  ASSERT_TRUE(engine().localization().SetLanguage(GetParam()));
  // Has to precede the template loop below, which passes over any path that is not registered.
  GameSetup::RegisterContent(engine());
  GameSetup::StartScene(engine(), "Map");
  // The HUD gets a root object of its own beside the map's, so the final walk over the roots meets
  // both in one run.
  GameObject& level = world().Create("Level");
  BuildLevelHud(world().Create("UI Root (2D)", &level));
  std::vector<std::string> templates;
  // Total is the end marker of the enum and not a popup, so the loop stops before it. A popup
  // added ahead of Total is picked up without a change here.
  for (int popup = 0; popup < static_cast<int>(PUIManager::E_POPUP::Total); ++popup) {
    templates.emplace_back(PUIManager::Entry(static_cast<PUIManager::E_POPUP>(popup)).path);
  }
  for (const PWorldMapPopup& popup : PWorldMapPopup::All()) {
    templates.emplace_back(popup.path);
  }
  templates.emplace_back(PUIPopupMailBoxNode::kTemplate);
  templates.emplace_back(PUIBattleZoneWin::kTemplate);
  templates.emplace_back(PUIBattleZoneDefeat::kTemplate);
  templates.emplace_back(PTestPanelSlot::kLevelTemplate);
  // The stage number is appended to the common path, giving five candidate paths ending in 1 to 5.
  for (int stage = 1; stage <= 5; ++stage) {
    templates.push_back(std::string(PUIManager::kTutorialPath) + std::to_string(stage));
  }
  // Five types with eight stages each make 40 candidate paths. They need not all exist, as the
  // loop that instantiates them asks the registry first.
  for (const char* type : {"Roulette", "LandChange", "FreeReward", "Quest", "Lab"}) {
    for (int stage = 1; stage <= 8; ++stage) {
      templates.push_back(PWorldMapUIManager::TutorialPath(stage, type));
    }
  }
  templates.emplace_back(PUIPopupQuestNode::kTemplate);
  templates.emplace_back(PState::kListTemplate);
  for (const char* tab :
       {PShopTemplates::kBoosterTab, PShopTemplates::kFirstTab, PShopTemplates::kPackageTab,
        PShopTemplates::kPackageIapTab, PShopTemplates::kVipTab}) {
    templates.emplace_back(tab);
  }
  for (const std::string& path : templates) {
    if (engine().templates().Has(path)) {
      // Each template gets its own root object named after its path, so a reported label's path
      // begins with the template it came from.
      engine().templates().Instantiate(world(), path, &world().Create(path));
    }
  }

  // Built once, after the language is set, and shared by the whole walk.
  const std::vector<Sample> samples = Samples();
  // Covers the map scene, the level's HUD and every instantiated template, since all of them hang
  // from the world's roots.
  for (std::size_t i = 0; i < world().rootCount(); ++i) {
    Check(world().root(i), samples);
  }
  // Guards against a run that passes because little was built: skipped templates raise no failure
  // of their own, but they lower this count.
  EXPECT_GT(checked, 60);
  // The keys were looked up in the language under test, not in the device's.
  EXPECT_EQ(engine().localization().language(), GetParam());
  // Reported after the walk, one failure for each label and text, so a single run lists every text
  // that is too wide.
  for (const Misfit& misfit : misfits) {
    ADD_FAILURE() << misfit.label << ": \"" << misfit.text << "\" is " << misfit.width
                  << " wide, the label " << misfit.room;
  }
}

// Makes one test per supported language, so a language added to Languages() is covered without a
// change here.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LabelFitTest,
                         testing::ValuesIn(platform::Localization::Languages()),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                           // The language's name becomes the suffix of the test's name, where
                           // GoogleTest accepts only letters, digits and underscores and needs
                           // each name to be unique.
                           return std::string(info.param);
                         });

}  // namespace
