/*
 * Checks how CSV text becomes rows of named cells. LoadString takes the first line as column names
 * and turns later lines that are not blank into rows, which go to m_OnCallback if one is set and
 * otherwise into listData(). The static getters then read a cell as int, float or text, with zero
 * or empty text as the fallback.
 */
#include "framework/GCSVParser.h"

#include <gtest/gtest.h>

#include "platform/DebugLog.h"

namespace {

using Row = GCSVParser::Row;

// A reader that keeps its rows in the base's list.
class ListReader : public GCSVParser {};

// A reader that takes its rows through the callback, the way the game's readers do.
class CallbackReader : public GCSVParser {
 public:
  // With a callback set, the rows go to it and the base's own list stays empty.
  CallbackReader() {
    m_OnCallback = [this](Row& row) { rows.push_back(row); };
  }
  std::vector<Row> rows;
};

TEST(GCSVParserTest, SplitsRowsIntoNamedCells) {
  // In the quoted case the cells are split first, into "x and y", and then joined with a bare
  // comma: the quotes stay and the space after the comma is lost. In the case with a comma and a
  // tab side by side, an empty cell lies between the two separators, so b is empty and c is 3.
  const struct {
    std::string_view name;
    std::string_view text;
    std::vector<Row> rows;
  } cases[] = {
      {"comma and tab", "a,b\tc\n1,2,3", {{{"a", "1"}, {"b", "2"}, {"c", "3"}}}},
      {"names and cells trimmed", " a , b\r\n 1 , 2 \r\n", {{{"a", "1"}, {"b", "2"}}}},
      {"a comma and a tab split twice", "a,b,c\n1,\t3", {{{"a", "1"}, {"b", ""}, {"c", "3"}}}},
      {"quoted cells glued with commas",
       "a,b,c\n1,\"x, y\",3",
       {{{"a", "1"}, {"b", "\"x,y\""}, {"c", "3"}}}},
      {"a quote that never closes takes the rest",
       "a,b,c\n1,\"x,y,z",
       {{{"a", "1"}, {"b", "\"x,y,z"}}}},
      {"a lone quote is a whole value", "a,b\n\",2", {{{"a", "\""}, {"b", "2"}}}},
      {"a quote inside a cell is plain", "a,b\nx\"y,2", {{{"a", "x\"y"}, {"b", "2"}}}},
      {"missing cells leave columns absent", "a,b,c\n1,2", {{{"a", "1"}, {"b", "2"}}}},
      {"empty cells count", "a,b,c\n1,,3", {{{"a", "1"}, {"b", ""}, {"c", "3"}}}},
      {"cells beyond the columns are ignored", "a\n1,2,3", {{{"a", "1"}}}},
      {"blank lines add no rows", "a\n\n1\n \r\n2\n\n", {{{"a", "1"}}, {{"a", "2"}}}},
      {"a row's leading tab is trimmed away", "a,b\n\t5,6", {{{"a", "5"}, {"b", "6"}}}},
      {"a byte-order mark is dropped",
       "\xEF\xBB\xBFGoods,n\nberry,3",
       {{{"Goods", "berry"}, {"n", "3"}}}},
      {"a header alone", "a,b\n", {}},
  };
  for (const auto& c : cases) {
    ListReader reader;
    reader.LoadString(c.text);
    // A header without rows still counts as loaded.
    EXPECT_TRUE(reader.IsLoaded()) << c.name;
    EXPECT_EQ(reader.listData(), c.rows) << c.name;
  }
}

TEST(GCSVParserTest, KeepsTheHeaderCellsAsSplit) {
  ListReader reader;
  reader.LoadString(" a ,b\r\n1,2");
  // The spaces and the carriage return stay in this list although the row keys are trimmed, so
  // code that compares these names has to trim them first.
  EXPECT_EQ(reader.strFields(), (std::vector<std::string>{" a ", "b\r"}));
}

TEST(GCSVParserTest, ARepeatedColumnKeepsTheFirstCellAndIsLogged) {
  ListReader reader;
  platform::DebugLogCapture log;
  reader.LoadString("a,b,a\n1,2,3");
  // The third cell is dropped; it does not replace the 1 already stored under a.
  EXPECT_EQ(reader.listData(), (std::vector<Row>{{{"a", "1"}, {"b", "2"}}}));
  EXPECT_TRUE(log.Contains("column 'a' repeats"));
}

TEST(GCSVParserTest, GettersGiveZeroOrEmptyForAbsentAndBadCells) {
  // "12.25" read as an int gives 0, not 12, because the whole cell has to be an integer.
  const Row row = {{"n", "12"}, {"neg", "-3"}, {"f", "12.25"}, {"s", "x"}, {"e", ""}};
  const struct {
    std::string_view column;
    int asInt;
    float asFloat;
    std::string_view asStr;
  } cases[] = {
      {"n", 12, 12.0f, "12"}, {"neg", -3, -3.0f, "-3"}, {"f", 0, 12.25f, "12.25"},
      {"s", 0, 0.0f, "x"},    {"e", 0, 0.0f, ""},       {"absent", 0, 0.0f, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GCSVParser::GetItem_Int(row, c.column), c.asInt) << c.column;
    EXPECT_FLOAT_EQ(GCSVParser::GetItem_Float(row, c.column), c.asFloat) << c.column;
    EXPECT_EQ(GCSVParser::GetItem_Str(row, c.column), c.asStr) << c.column;
  }
}

TEST(GCSVParserTest, TheCallbackSeesEveryRowOfEveryLoad) {
  CallbackReader reader;
  reader.LoadString("a,b\n1,2\n3");
  EXPECT_TRUE(reader.listData().empty());
  // The second line has a single cell, so its row has no b at all instead of an empty one.
  ASSERT_EQ(reader.rows, (std::vector<Row>{{{"a", "1"}, {"b", "2"}}, {{"a", "3"}}}));

  // Release takes back the loaded mark but not the rows already handed out, so the second load
  // brings the total to 2 + 2 = 4.
  reader.Release();
  EXPECT_FALSE(reader.IsLoaded());
  reader.LoadString("a,b\n1,2\n3");
  EXPECT_EQ(reader.rows.size(), 4u);  // nothing delivered before is taken back
  EXPECT_TRUE(reader.IsLoaded());
}

}  // namespace
