#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace platform {

class Resources;

// The fonts labels are drawn in, per language. Read on first use from the table resource
// "Fonts/fonts": a header row "language,file,index" and rows naming a font file (absolute, or
// relative to the resources folder) and its face index in a collection. A language's rows are tried
// in order, then those of "*"; the first file that opens serves the language. One font per face is
// opened and resized for each text drawn.
class FontLibrary {
 public:
  static constexpr std::string_view kResource = "Fonts/fonts";

  explicit FontLibrary(const Resources& resources) : m_resources(resources) {}
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // The font for texts in this language; none, with one debug-log line, when no file opens.
  _TTF_Font* Font(std::string_view language);

 private:
  struct Face {
    std::string language;
    std::filesystem::path file;
    int index = 0;
    _TTF_Font* font = nullptr;
    bool tried = false;
  };
  struct Choice {
    std::string language;
    _TTF_Font* font;
  };

  void EnsureLoaded();
  _TTF_Font* Open(Face& face);
  _TTF_Font* FirstThatOpens(std::string_view language);

  const Resources& m_resources;
  std::vector<Face> m_faces;
  std::vector<Choice> m_chosen;
  bool m_loaded = false;
};

}  // namespace platform
