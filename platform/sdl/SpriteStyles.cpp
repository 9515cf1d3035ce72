/*
 * Decides how a sprite name is drawn by matching it against table rows and remembering the answer.
 * Find looks in m_resolved first; on a miss, Match loads the shipped table if needed and scans
 * m_rows in order, and Unlisted makes up a style when no row fits. Load puts its rows ahead of
 * those already held and forgets the remembered answers, since new rows may change them.
 */
#include "platform/sdl/SpriteStyles.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "platform/CsvReader.h"
#include "platform/DebugLog.h"
#include "platform/Resources.h"

namespace platform {
namespace {

// The hue is split into six sectors, and x rises and falls between 0 and 1 across each pair of
// them. Hue 0.25 gives h = 1.5, x = 0.5, low = 0.315 and mid = 0.6075, so sector 1 returns
// (0.6075, 0.9, 0.315). The % 6 wraps a hue of 1 back to sector 0.
Color FromHue(float hue) {
  // A bright, friendly colour of the given hue (0..1), as on a colour wheel.
  const float h = hue * 6;
  const float x = 1 - std::abs(std::fmod(h, 2.0f) - 1);
  const float s = 0.65f;
  const float v = 0.9f;
  const float low = v * (1 - s);
  const float mid = low + (v - low) * x;
  switch (static_cast<int>(h) % 6) {
    case 0:
      return {v, mid, low, 1};
    case 1:
      return {mid, v, low, 1};
    case 2:
      return {low, v, mid, 1};
    case 3:
      return {low, mid, v, 1};
    case 4:
      return {mid, low, v, 1};
    default:
      return {v, low, mid, 1};
  }
}

}  // namespace

std::optional<Color> SpriteStyles::ParseColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
    return std::nullopt;
  }
  // Alpha keeps its 1 when the text has only six digits, as the loop then fills three channels.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned value = 0;
    const char* first = text.data() + 1 + i * 2;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // from_chars stops at the first character that is not a hex digit and still reports success,
    // so the end check is what rejects a pair such as "1G".
    if (error != std::errc() || end != first + 2) {
      return std::nullopt;
    }
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool SpriteStyles::Matches(std::string_view pattern, std::string_view name) {
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) {
    return pattern == name;
  }
  const std::string_view head = pattern.substr(0, star);
  if (!name.starts_with(head)) {
    return false;
  }
  const std::string_view rest = pattern.substr(star + 1);
  // The star is tried against ever longer runs, starting with an empty one: for "a*c" and "abc",
  // the rest "c" fails on "bc" and then matches "c". Including name.size() lets a trailing star
  // match nothing.
  for (std::size_t from = head.size(); from <= name.size(); ++from) {
    if (Matches(rest, name.substr(from))) {
      return true;
    }
  }
  return false;
}

void SpriteStyles::AddRows(std::string_view text, std::vector<Row>& rows) const {
  const std::vector<CsvReader::Row> table = CsvReader::Parse(text);
  // Row 0 is skipped as the header, so text given to Load needs a header row too.
  for (std::size_t i = 1; i < table.size(); ++i) {
    const CsvReader::Row& cells = table[i];
    const std::optional<Shape> shape =
        cells.size() >= 3 ? ShapeMesh::ParseShape(cells[1]) : std::nullopt;
    const std::optional<Color> color = cells.size() >= 3 ? ParseColor(cells[2]) : std::nullopt;
    const std::optional<SpriteMark> mark = SpriteMark::Parse(cells.size() >= 5 ? cells[4] : "");
    // The test of cells[0] must stay last: a row with too few cells has no shape and stops the
    // condition before that access.
    if (!shape || !color || !mark || cells[0].empty()) {
      DebugLog::Warning("Sprite styles: row " + std::to_string(i + 1) + " skipped");
      continue;
    }
    rows.push_back(Row{cells[0], Style{*shape, *color, cells.size() >= 4 ? cells[3] : "", *mark}});
  }
}

void SpriteStyles::EnsureLoaded() {
  if (m_loaded) {
    return;
  }
  // Set before reading, so a table that cannot be loaded is not tried again on every look-up.
  m_loaded = true;
  if (const std::optional<std::string> text = m_resources.LoadText(kResource)) {
    AddRows(*text, m_rows);
  }
}

void SpriteStyles::Load(std::string_view text) {
  EnsureLoaded();
  std::vector<Row> rows;
  AddRows(text, rows);
  m_rows.insert(m_rows.begin(), rows.begin(), rows.end());
  // This ends the life of every Style that Find returned by reference, so callers must look names
  // up again after a Load.
  m_resolved.clear();
}

SpriteStyles::Style SpriteStyles::Unlisted(std::string_view spriteName) {
  if (spriteName.empty()) {
    return Style{Shape::Rect, Color::White(), "", {}};
  }
  DebugLog::Info("Sprite styles: no row for '" + std::string(spriteName) +
                 "', drawn in a colour of its own");
  const std::size_t hash = std::hash<std::string_view>{}(spriteName);
  return Style{Shape::Rounded, FromHue(static_cast<float>(hash % 360) / 360.0f), "", {}};
}

const SpriteStyles::Style& SpriteStyles::Find(std::string_view spriteName) {
  if (const auto resolved = m_resolved.find(spriteName); resolved != m_resolved.end()) {
    return resolved->second;
  }
  const Row* row = Match(spriteName);
  Style style = row != nullptr ? row->style : Unlisted(spriteName);
  // Storing made-up styles as well keeps Unlisted from logging the same name on each look-up. Map
  // nodes do not move, so the reference stays valid while other names are added.
  return m_resolved.emplace(std::string(spriteName), std::move(style)).first->second;
}

bool SpriteStyles::Listed(std::string_view spriteName) {
  return Match(spriteName) != nullptr;
}

const SpriteStyles::Row* SpriteStyles::Match(std::string_view spriteName) {
  EnsureLoaded();
  for (const Row& row : m_rows) {
    if (Matches(row.pattern, spriteName)) {
      return &row;
    }
  }
  return nullptr;
}

}  // namespace platform
