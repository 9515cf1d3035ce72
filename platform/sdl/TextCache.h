#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class FontLibrary;

// Rendered texts as textures, white (tinted when drawn), keyed by language, text and pixel size:
// a text is rendered once and then drawn from its texture, so a frame that shows no new text
// allocates nothing. A text not drawn for a while is dropped.
class TextCache {
 public:
  struct Text {
    SDL_Texture* texture = nullptr;  // none for an empty text or one no font can draw
    int width = 0;
    int height = 0;
  };

  TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : m_renderer(renderer), m_fonts(fonts) {}
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  const Text& Get(std::string_view language, std::string_view text, int pixelSize);
  // Counts the frame; every few seconds drops the texts not drawn since the last sweep.
  void EndFrame();
  std::size_t size() const { return m_entries.size(); }

 private:
  struct Key {
    std::string language;
    std::string text;
    int size;
  };
  struct KeyView {
    std::string_view language;
    std::string_view text;
    int size;
  };
  struct Less {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tie(a.size, a.language, a.text) < std::tie(b.size, b.language, b.text);
    }
  };
  struct Entry {
    Text text;
    std::int64_t lastUsed = 0;
  };

  Text Render(std::string_view language, std::string_view text, int pixelSize);

  SDL_Renderer* m_renderer;
  FontLibrary& m_fonts;
  std::map<Key, Entry, Less> m_entries;
  std::int64_t m_frame = 0;
};

}  // namespace platform
