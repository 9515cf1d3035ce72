/*
 * Checks how StageGenerator turns a plan, plus an optional calibration, into level sources. The
 * tests feed short plan texts to GenerateAll and read single settings back out of the generated
 * text. On success the sources come as name and text pairs in plan order; on refusal the result is
 * empty and the first error must match word for word. Sources made from the sample plan are also
 * compiled with LevelTool, so a well-formed text that the compiler rejects fails too. The rule for
 * automatic moves is tested on its own at the end.
 */
#include "tools/StageGenerator.h"

#include <gtest/gtest.h>

#include "tools/LevelTool.h"

namespace {

// Stage 7 takes booster and score from the defaults but replaces their moves with auto+2. Its two
// PET:10 missions are there to show that each gets a colour of its own, and BOX:all must become
// the 3 boxes placed.
constexpr const char* kPlan = R"(defaults
  booster = PetDelete Total Total
  bombTimerMin = 5
  bombTimerMax = 8
  moves = auto
  score = 150

stage 7
  note = boxes
  board = square 6
  colours = 4
  place = BOX:3@bottom
  missions = PET:10 BOX:all PET:10
  moves = auto+2

event Strawberry-A
  note = vaccines
  board = square 6
  colours = 5
  targets = 2
  place = VACCINE:2@above
  counter = VACCINE:1
  missions = VACCINE:3
  moves = 20
)";

// The newline before the key and the " = " after it make the match a whole key at the start of a
// line, so a key on the very first line is not found; generated sources open with a # comment
// there. A missing key gives "", which lets a test assert absence.
std::string Line(const std::string& source, const std::string& key) {
  const std::size_t start = source.find("\n" + key + " = ");
  return start == std::string::npos
             ? ""
             : source.substr(start + 1, source.find('\n', start + 1) - start - 1);
}

TEST(StageGeneratorTest, WritesAStageThatCompiles) {
  std::vector<std::string> errors;
  const auto sources = StageGenerator::GenerateAll(kPlan, "", errors);
  ASSERT_TRUE(sources.has_value()) << errors[0];
  ASSERT_EQ(sources->size(), 2u);
  const auto& [name, source] = (*sources)[0];
  EXPECT_EQ(name, "7");
  EXPECT_TRUE(source.starts_with("# Stage 7: boxes\n")) << source;
  // 8 + 36 cells / 10 + 2 x 10 pets x 4/12 + 3 boxes x 0.5 = 19.8, and 2 more.
  EXPECT_EQ(Line(source, "moveCnt"), "moveCnt = 22");
  // The plan's score is points per move, so the target follows from the computed move count.
  EXPECT_EQ(Line(source, "score"), "score = 3300");  // 22 x 150
  const std::string missions = Line(source, "missionType");
  EXPECT_TRUE(missions.ends_with(" BOX PET2") || missions.ends_with(" BOX PET3") ||
              missions.ends_with(" BOX PET4") || missions.ends_with(" BOX PET1"))
      << missions;
  // "missionType = " is 14 characters, so the first colour sits at 14 to 17, " BOX " fills 18 to
  // 22 and the second colour starts at 23.
  EXPECT_NE(missions.substr(14, 4), missions.substr(23, 4)) << "two different colours";
  EXPECT_EQ(Line(source, "missionCnt"), "missionCnt = 10 3 10");
  EXPECT_EQ(Line(source, "booster"), "booster = PetDelete Total Total");
  EXPECT_EQ(Line(source, "moves"), "") << "the plan's own keys stay out of the source";
  for (const auto& [stage, text] : *sources) {
    std::vector<std::string> compileErrors;
    EXPECT_TRUE(LevelTool::CompileSource(stage, text, compileErrors).has_value())
        << stage << ": " << (compileErrors.empty() ? "" : compileErrors[0]);
  }
  EXPECT_TRUE((*sources)[1].second.starts_with("# Event stage Strawberry-A: vaccines\n"));
  EXPECT_EQ(Line((*sources)[1].second, "moveCnt"), "moveCnt = 20");
  EXPECT_EQ(Line((*sources)[1].second, "counter"), "counter = VACCINE:1");
}

TEST(StageGeneratorTest, ReportsWhatThePlanCannotMake) {
  struct Case {
    const char* settings;
    const char* error;
  };
  const Case cases[] = {
      {"board = square 6\ncolours = 4\nmissions = PET:5\nmoves = auto",
       "score is not set to a number"},
      {"board = oval 6\ncolours = 4\nmissions = PET:5\nmoves = auto\nscore = 100",
       "board is not SHAPE SIZE with a known shape and a size of 4 to 9"},
      {"board = square 6\ncolours = 4\nplace = BOX:40\nmissions = BOX:all\nmoves = auto\n"
       "score = 100",
       "only 24 of BOX:40 fit"},
      {"board = square 6\ncolours = 4\nmissions = ICE:all\nmoves = auto\nscore = 100",
       "\"ICE:all\" is not KIND:COUNT with a count of at least 1"},
      {"board = gap 9\ncolours = 4\nmissions = PET:5\nmoves = auto\nscore = 100",
       "cell 4,5 can never be refilled"},
      {"board = square 6\ncolours = 4\nmissions = PET:5\nmoves = auto*2\nscore = 100",
       "moves is not auto, auto+N or auto-N"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    EXPECT_FALSE(StageGenerator::GenerateAll(std::string("stage 3\n") + c.settings, "", errors));
    ASSERT_FALSE(errors.empty()) << c.settings;
    EXPECT_EQ(errors[0], std::string("stage 3 (plan line 1): ") + c.error) << c.settings;
  }
}

// A calibrated stage takes its measured moves, target and star steps over the plan's rule, and
// its recorded opening stays out of the source; a calibration naming a stage the plan does not
// make, or a key it may not set, is refused.
TEST(StageGeneratorTest, ACalibrationSetsMovesTargetAndSteps) {
  std::vector<std::string> errors;
  const auto sources =
      StageGenerator::GenerateAll(kPlan,
                                  "stage 7\n  moves = 17\n  target = 4200\n  step = 100 140 190\n"
                                  "  opening = 6 seeds: won 0, missions 0 0 0 %, score 0 %\n",
                                  errors);
  ASSERT_TRUE(sources.has_value()) << errors[0];
  const std::string& source = (*sources)[0].second;
  EXPECT_EQ(Line(source, "moveCnt"), "moveCnt = 17");
  // The calibrated target is the final score, not a rate per move: 17 x 150 would have given 2550.
  EXPECT_EQ(Line(source, "score"), "score = 4200");
  EXPECT_EQ(Line(source, "step"), "step = 100 140 190");
  EXPECT_EQ(source.find("opening"), std::string::npos) << source;
  EXPECT_EQ(Line((*sources)[1].second, "moveCnt"), "moveCnt = 20") << "uncalibrated stage";

  const std::pair<const char*, const char*> refused[] = {
      {"stage 8\n  moves = 17\n", "calibration line 1: stage 8 is not in the plan"},
      {"stage 7\n  colours = 5\n", "calibration line 1: colours cannot be calibrated"},
  };
  for (const auto& [calibration, error] : refused) {
    // The vector is shared by both rounds, so it is emptied to keep errors[0] from being the
    // previous round's message.
    errors.clear();
    EXPECT_FALSE(StageGenerator::GenerateAll(kPlan, calibration, errors));
    ASSERT_FALSE(errors.empty()) << calibration;
    EXPECT_EQ(errors[0], error);
  }
}

TEST(StageGeneratorTest, MovesGrowWithTheBoardColoursAndMissions) {
  EXPECT_EQ(StageGenerator::AutoMoves(36, 4, {{"PET1", 10}}), 15);  // 8 + 3.6 + 3.3
  EXPECT_EQ(StageGenerator::AutoMoves(36, 6, {{"PET1", 10}}), 17);  // pets of six colours: 5
  EXPECT_EQ(StageGenerator::AutoMoves(81, 5, {{"ZOMBIE1", 2}, {"VACCINE", 3}, {"ICE", 10}}),
            35);  // 8 + 8.1 + 8 + 6 + 5
}

}  // namespace
