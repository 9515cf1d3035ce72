/*
 * Finds a font for a language by walking a table of font files, opening them only as they are
 * needed. m_faces owns the opened fonts, while m_chosen remembers the answer per language and only
 * borrows them.
 */
#include "platform/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <charconv>

#include "platform/CsvReader.h"
#include "platform/DebugLog.h"
#include "platform/Resources.h"

namespace platform {
namespace {

constexpr int kOpenSize = 32;  // resized before each text is drawn

}  // namespace

FontLibrary::~FontLibrary() {
  // SDL_ttf must still be initialised here, since fonts have to be closed before TTF_Quit.
  for (Face& face : m_faces) {
    if (face.font != nullptr) {
      TTF_CloseFont(face.font);
    }
  }
}

void FontLibrary::EnsureLoaded() {
  if (m_loaded) {
    return;
  }
  // Set before reading, so a missing table is not looked for again on every new language.
  m_loaded = true;
  const std::optional<std::string> text = m_resources.LoadText(kResource);
  if (!text) {
    return;
  }
  const std::vector<CsvReader::Row> rows = CsvReader::Parse(*text);
  // Row 0 is the header. Warnings count rows from 1, header included.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const CsvReader::Row& cells = rows[i];
    int index = 0;
    // A row needs a file name; an absent or empty index means face 0.
    if (cells.size() < 2 || cells[1].empty() ||
        (cells.size() >= 3 && !cells[2].empty() &&
         std::from_chars(cells[2].data(), cells[2].data() + cells[2].size(), index).ec !=
             std::errc())) {
      DebugLog::Warning("Font table: row " + std::to_string(i + 1) + " skipped");
      continue;
    }
    std::filesystem::path file = cells[1];
    if (file.is_relative()) {
      file = m_resources.root() / file;
    }
    m_faces.push_back(Face{cells[0], std::move(file), index});
  }
}

_TTF_Font* FontLibrary::Open(Face& face) {
  if (!face.tried) {
    // A file that failed is not tried again, even when another language reaches the same row.
    face.tried = true;
    face.font = TTF_OpenFontIndex(face.file.c_str(), kOpenSize, face.index);
    if (face.font == nullptr) {
      DebugLog::Warning("Font " + face.file.string() + " does not open: " + TTF_GetError());
    }
  }
  return face.font;
}

_TTF_Font* FontLibrary::FirstThatOpens(std::string_view language) {
  for (std::string_view wanted : {language, std::string_view("*")}) {
    for (Face& face : m_faces) {
      if (face.language == wanted && Open(face) != nullptr) {
        return face.font;
      }
    }
  }
  DebugLog::Error("No font opens for texts in " + std::string(language));
  return nullptr;
}

_TTF_Font* FontLibrary::Font(std::string_view language) {
  for (const Choice& choice : m_chosen) {
    if (choice.language == language) {
      return choice.font;
    }
  }
  EnsureLoaded();
  _TTF_Font* font = FirstThatOpens(language);
  // A null result is remembered too, which keeps the error to one line per language.
  m_chosen.push_back(Choice{std::string(language), font});
  return font;
}

}  // namespace platform
