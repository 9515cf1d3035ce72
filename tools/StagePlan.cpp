/*
 * Turns plan text into stages with resolved settings. Each line loses its comment and then either
 * opens a block or adds a setting to the open one. A block takes effect only when it closes, at
 * the next header or the end of the text: defaults merge into the running defaults, and other
 * blocks yield one stage per name. Resolve then picks each value's alternative and works out its
 * ranges from the stage's place in the block. Errors are collected while parsing goes on, and a
 * single one withholds the whole plan.
 */
#include "tools/StagePlan.h"

#include <cctype>
#include <charconv>
#include <set>
#include <sstream>

#include "platform/TextSplit.h"

namespace {

// Carriage returns count as blanks, so a plan with CRLF line ends reads the same.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The whole text must be a non-negative int: empty text, "12a", "-3" and a number too large for
// int give none.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsAlnum(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::size_t DigitsEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && IsDigit(text[from])) {
    ++from;
  }
  return from;
}

// The value of a range "first-last" at position of count, rounded to the nearest whole number.
int Interpolate(int first, int last, int position, int count) {
  // One stage takes the range's start; this also keeps span from being 0 in the division below.
  if (count <= 1) {
    return first;
  }
  const long span = count - 1;
  const long scaled = static_cast<long>(first) * span + static_cast<long>(last - first) * position;
  // Adding half the divisor first rounds to the nearest. For 6-12 at position 1 of 8, span is 7
  // and scaled is 48, so (96 + 7) / 14 gives 7.
  return static_cast<int>((2 * scaled + span) / (2 * span));
}

// A range "first-last" starting at i (digits, a dash and digits, with no digit or letter just
// before): its value at position of count and the index after it.
std::optional<std::pair<int, std::size_t>> RangeAt(std::string_view text, std::size_t i,
                                                   int position, int count) {
  // Without this, the copying loop in Resolve would find a range in the middle of a word, such as
  // the 6-12 in "a6-12".
  if (i > 0 && IsAlnum(text[i - 1])) {
    return std::nullopt;
  }
  const std::size_t firstEnd = DigitsEnd(text, i);
  if (firstEnd == i || firstEnd >= text.size() || text[firstEnd] != '-') {
    return std::nullopt;
  }
  const std::size_t lastEnd = DigitsEnd(text, firstEnd + 1);
  const std::optional<int> first = Number(text.substr(i, firstEnd - i));
  const std::optional<int> last = Number(text.substr(firstEnd + 1, lastEnd - firstEnd - 1));
  if (!first || !last) {
    return std::nullopt;
  }
  return std::pair{Interpolate(*first, *last, position, count), lastEnd};
}

// Replacing in place keeps a key where it first stood, so defaults stay in front and new keys go
// to the end.
void SetOrReplace(std::vector<StagePlan::Setting>& settings, const StagePlan::Setting& setting) {
  for (StagePlan::Setting& existing : settings) {
    if (existing.first == setting.first) {
      existing.second = setting.second;
      return;
    }
  }
  settings.push_back(setting);
}

class PlanParser {
 public:
  explicit PlanParser(std::vector<std::string>& errors)
      : m_errors(errors), m_errorsBefore(errors.size()) {}

  std::optional<std::vector<StagePlan::Stage>> Run(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
      ++m_line;
      // A '#' cuts the line wherever it stands, even inside a value; with none, find gives npos
      // and the whole line stays.
      const std::string_view content = Trim(std::string_view(line).substr(0, line.find('#')));
      if (!content.empty()) {
        Line(content);
      }
    }
    // No header follows the last block, so without this call its settings and stages would be
    // lost.
    CloseBlock();
    // Errors the caller already held do not count against this plan.
    if (m_errors.size() != m_errorsBefore) {
      return std::nullopt;
    }
    return std::move(m_stages);
  }

 private:
  struct Block {
    std::vector<std::string> names;  // empty for defaults
    bool defaults = false;
    std::size_t line = 0;
    std::vector<StagePlan::Setting> settings;
  };

  void Error(const std::string& text) {
    m_errors.push_back("plan line " + std::to_string(m_line) + ": " + text);
  }

  void Line(std::string_view content) {
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) {
      CloseBlock();
      Header(content);
      return;
    }
    if (!m_block) {
      Error("a setting before the first block");
      return;
    }
    const std::string key(Trim(content.substr(0, equals)));
    const std::string value(Trim(content.substr(equals + 1)));
    if (key.empty() || value.empty()) {
      Error("expected \"key = value\"");
      return;
    }
    // A repeated key is an error only within one block; across blocks the later value replaces the
    // default.
    for (const StagePlan::Setting& setting : m_block->settings) {
      if (setting.first == key) {
        Error(key + " is set twice in this block");
        return;
      }
    }
    m_block->settings.emplace_back(key, value);
  }

  void Header(std::string_view content) {
    const std::vector<std::string_view> words = platform::Split(content, " \t");
    Block block;
    block.line = m_line;
    if (words.size() == 1 && words[0] == "defaults") {
      block.defaults = true;
    } else if (words.size() == 2 && words[0] == "stages") {
      // A bad range leaves a block with no names: its settings are still checked, but it makes no
      // stage.
      block.names = StageRange(words[1]);
    } else if (words.size() == 2 && words[0] == "stage" && Number(words[1])) {
      block.names = {std::string(words[1])};
    } else if (words.size() == 2 && words[0] == "event") {
      block.names = {std::string(words[1])};
    } else {
      Error("expected \"defaults\", \"stages FIRST-LAST\", \"stage ID\" or \"event NAME\"");
      return;
    }
    m_block = std::move(block);
  }

  std::vector<std::string> StageRange(std::string_view range) {
    const std::size_t dash = range.find('-');
    const std::optional<int> first = Number(range.substr(0, dash));
    const std::optional<int> last =
        dash == std::string_view::npos ? std::nullopt : Number(range.substr(dash + 1));
    if (!first || !last || *first < 1 || *last < *first) {
      Error("\"" + std::string(range) + "\" is not a range FIRST-LAST of stage ids");
      return {};
    }
    std::vector<std::string> names;
    for (int id = *first; id <= *last; ++id) {
      names.push_back(std::to_string(id));
    }
    return names;
  }

  void CloseBlock() {
    if (!m_block) {
      return;
    }
    Block block = std::move(*m_block);
    m_block.reset();
    if (block.defaults) {
      for (const StagePlan::Setting& setting : block.settings) {
        SetOrReplace(m_defaults, setting);
      }
      return;
    }
    const auto count = static_cast<int>(block.names.size());
    for (int position = 0; position < count; ++position) {
      AddStage(block, position, count);
    }
  }

  void AddStage(const Block& block, int position, int count) {
    const std::string& name = block.names[static_cast<std::size_t>(position)];
    // Stage ids and event names share one set, so "stage 40" and "event 40" clash. The error
    // quotes the header's line because m_line has moved past the block by now.
    if (!m_names.insert(name).second) {
      m_errors.push_back("plan line " + std::to_string(block.line) + ": stage " + name +
                         " is planned twice");
      return;
    }
    StagePlan::Stage stage{name, block.line, m_defaults};
    for (const StagePlan::Setting& setting : block.settings) {
      SetOrReplace(stage.settings, setting);
    }
    // Defaults are resolved here too, not when they are read, so a range in them grows over the
    // block that uses it.
    for (StagePlan::Setting& setting : stage.settings) {
      setting.second = StagePlan::Resolve(setting.second, position, count);
    }
    // Erasing after resolving lets "-" be one of several alternatives, and lets a block drop a
    // default.
    std::erase_if(stage.settings, [](const StagePlan::Setting& setting) {
      return setting.second == StagePlan::kUnset;
    });
    m_stages.push_back(std::move(stage));
  }

  std::vector<std::string>& m_errors;
  const std::size_t m_errorsBefore;
  std::size_t m_line = 0;
  std::optional<Block> m_block;
  std::vector<StagePlan::Setting> m_defaults;
  std::set<std::string> m_names;
  std::vector<StagePlan::Stage> m_stages;
};

}  // namespace

std::optional<std::vector<StagePlan::Stage>> StagePlan::Parse(std::string_view text,
                                                              std::vector<std::string>& errors) {
  return PlanParser(errors).Run(text);
}

const std::string* StagePlan::Find(const Stage& stage, std::string_view key) {
  for (const Setting& setting : stage.settings) {
    if (setting.first == key) {
      return &setting.second;
    }
  }
  return nullptr;
}

std::string StagePlan::Resolve(std::string_view value, int position, int count) {
  const std::vector<std::string_view> alternatives = platform::Split(value, "|");
  // Alternatives wrap round: of "a | b | c", position 4 takes index 4 % 3 = 1, which is b. A range
  // inside the chosen one still uses the place in the whole block.
  const std::string_view chosen =
      Trim(alternatives[static_cast<std::size_t>(position) % alternatives.size()]);
  std::string resolved;
  for (std::size_t i = 0; i < chosen.size();) {
    const std::optional<std::pair<int, std::size_t>> range = RangeAt(chosen, i, position, count);
    if (range) {
      resolved += std::to_string(range->first);
      i = range->second;
      continue;
    }
    resolved += chosen[i];
    ++i;
  }
  return resolved;
}
