/*
 * Keeps rendered texts as textures so that each is drawn by the font library once and then reused.
 * Get finds or renders a text and stamps it with the current frame, and EndFrame advances that
 * frame and sweeps out old entries. The cache owns its textures, so the renderer must outlive it,
 * and a reference from Get lasts only until its entry is swept.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/DebugLog.h"
#include "platform/TextMarkup.h"
#include "platform/sdl/FontLibrary.h"

namespace platform {
namespace {

constexpr std::int64_t kSweepFrames = 300;

}  // namespace

TextCache::~TextCache() {
  for (auto& [key, entry] : m_entries) {
    if (entry.text.texture != nullptr) {
      SDL_DestroyTexture(entry.text.texture);
    }
  }
}

const TextCache::Text& TextCache::Get(std::string_view language, std::string_view text,
                                      int pixelSize) {
  auto found = m_entries.find(KeyView{language, text, pixelSize});
  if (found == m_entries.end()) {
    // Empty results are stored too, so a text that failed to render is not tried again each frame.
    found = m_entries
                .emplace(Key{std::string(language), std::string(text), pixelSize},
                         Entry{Render(language, text, pixelSize)})
                .first;
  }
  found->second.lastUsed = m_frame;
  return found->second.text;
}

TextCache::Text TextCache::Render(std::string_view language, std::string_view text, int pixelSize) {
  TTF_Font* font = m_fonts.Font(language);
  if (text.empty() || font == nullptr || pixelSize <= 0) {
    return {};
  }
  TTF_SetFontSize(font, pixelSize);
  const TextMarkup markup = TextMarkup::Parse(text);
  if (markup.plain.empty()) {
    return {};
  }
  // The font keeps its style between calls, so normal must be set explicitly or an earlier bold
  // text would carry over.
  TTF_SetFontStyle(font, markup.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  const std::string& zeroEnded = markup.plain;
  // Wrapping at width 0 breaks lines at the text's own line breaks only.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, zeroEnded.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (surface == nullptr) {
    DebugLog::Warning(std::string("A text could not be drawn: ") + TTF_GetError());
    return {};
  }
  Text rendered{SDL_CreateTextureFromSurface(m_renderer, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (rendered.texture != nullptr) {
    SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
  }
  return rendered;
}

void TextCache::EndFrame() {
  // A sweep runs every 300 frames. A text last used at frame 10 survives the one at 300, being 290
  // frames old, and goes at 600.
  if (++m_frame % kSweepFrames != 0) {
    return;
  }
  std::erase_if(m_entries, [this](const auto& item) {
    const Entry& entry = item.second;
    if (m_frame - entry.lastUsed < kSweepFrames) {
      return false;
    }
    if (entry.text.texture != nullptr) {
      SDL_DestroyTexture(entry.text.texture);
    }
    return true;
  });
}

}  // namespace platform
