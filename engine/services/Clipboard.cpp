/*
 * Passes text to SDL or memory; the fallback is built on first use and keeps its text while
 * another clipboard is installed.
 */
#include "engine/services/Clipboard.h"

#include <SDL.h>

namespace engine {
namespace {
Clipboard* installed = nullptr;
}  // namespace

bool SystemClipboard::SetText(std::string_view text) {
  return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

std::optional<std::string> SystemClipboard::Text() {
  if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return std::nullopt;
  std::string copy(text);
  // SDL allocated this string, so SDL must free it, after the copy.
  SDL_free(text);
  return copy;
}

Clipboard& TheClipboard() {
  static MemoryClipboard fallback;
  return installed ? *installed : fallback;
}

void SetClipboard(Clipboard* clipboard) { installed = clipboard; }

}  // namespace engine
