#pragma once
// engine/services/Clipboard: the system clipboard, for text the player carries out of the game
// or into it (a save). The windowed game installs the window system's; everything else gets one
// that only keeps the text in memory, so tests and headless runs never touch the desktop's.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual bool SetText(std::string_view text) = 0;
  // Nothing when the clipboard holds no text.
  virtual std::optional<std::string> Text() = 0;
};

// The window system's clipboard, through SDL; needs an open window.
class SystemClipboard final : public Clipboard {
 public:
  bool SetText(std::string_view text) override;
  std::optional<std::string> Text() override;
};

class MemoryClipboard final : public Clipboard {
 public:
  bool SetText(std::string_view text) override {
    text_ = std::string(text);
    return true;
  }
  std::optional<std::string> Text() override { return text_; }

 private:
  std::optional<std::string> text_;
};

// The clipboard the game uses. Installing nullptr restores the in-memory one; the caller keeps
// ownership of an installed clipboard and must uninstall it before destroying it.
Clipboard& TheClipboard();
void SetClipboard(Clipboard* clipboard);

}  // namespace engine
