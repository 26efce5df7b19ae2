#pragma once
// engine/services/UrlOpener: opens an address (a store page, a support mail) the way the
// platform does. The windowed game installs the system opener; everything else (headless
// runs, tests) gets a recorder, so that no run without a player ever starts a browser.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the address could not be handed over.
  virtual bool Open(std::string_view url) = 0;
};

// Hands the address to xdg-open as one argument (no shell sees it), without waiting for it.
class SystemUrlOpener final : public UrlOpener {
 public:
  bool Open(std::string_view url) override;
};

// Keeps what was asked, and logs it.
class RecordingUrlOpener final : public UrlOpener {
 public:
  bool Open(std::string_view url) override;
  std::vector<std::string> opened;
};

// The opener the game uses. Installing nullptr restores the recorder; the caller keeps
// ownership of an installed opener and must uninstall it before destroying it.
UrlOpener& Urls();
void SetUrlOpener(UrlOpener* opener);

}  // namespace engine
