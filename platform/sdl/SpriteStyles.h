#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/sdl/ShapeMesh.h"
#include "platform/sdl/SpriteMark.h"

namespace platform {

class Resources;

// How each sprite name is drawn, so that pets of different colours and kinds tell apart at a
// glance: a shape, a colour, an optional glyph (a short text drawn over the shape, or as a badge
// at its corner when it has a mark) and an optional mark (a face, arrows, ... see SpriteMark).
// Read on first use from the table resource "Sprites/styles": a header row
// "name,shape,color,glyph,mark" (the last two columns may be left out) and one row per name, where
// '*' in a name stands for any run of characters and the first matching row wins; colours are
// "#RRGGBB" or "#RRGGBBAA". A name no row matches gets a rounded shape in a colour of its own (the
// same on every run) and one debug-log line; a sprite without a name is a plain rectangle in its
// tint.
class SpriteStyles {
 public:
  static constexpr std::string_view kResource = "Sprites/styles";

  struct Style {
    Shape shape = Shape::Rounded;
    Color color;
    std::string glyph;
    SpriteMark mark;
  };

  explicit SpriteStyles(const Resources& resources) : m_resources(resources) {}

  const Style& Find(std::string_view spriteName);
  // Whether a row of the table matches the name.
  bool Listed(std::string_view spriteName);
  // Reads style rows from table text before the shipped ones (tests and mods add rows this way).
  void Load(std::string_view text);

  static std::optional<Color> ParseColor(std::string_view text);
  static bool Matches(std::string_view pattern, std::string_view name);

 private:
  struct Row {
    std::string pattern;
    Style style;
  };

  void EnsureLoaded();
  void AddRows(std::string_view text, std::vector<Row>& rows) const;
  const Row* Match(std::string_view spriteName);
  static Style Unlisted(std::string_view spriteName);

  const Resources& m_resources;
  std::vector<Row> m_rows;
  bool m_loaded = false;
  // Every name looked up so far, with its style: a frame's look-ups allocate nothing.
  std::map<std::string, Style, std::less<>> m_resolved;
};

}  // namespace platform
