/*
 * Turns tagged text into styled runs in one pass from left to right. Run hands whatever stands
 * between '<' and the next '>' to Tag, which changes the style, adds an icon or line break, or
 * refuses, in which case the '<' goes out as ordinary text. Bold is a counter while colour and
 * size are stacks; Current reads them to stamp the style on a run at the moment it is appended.
 */
#include "engine/ui/RichText.h"

#include "engine/core/ParseNumber.h"
#include "engine/ui/ColorText.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {
struct Style {
  bool bold = false;
  Color color;
  float size = 0;
};

// A lone quote or an unmatched pair stays as it is: the length check keeps one character from
// serving as both ends.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

std::optional<float> Number(std::string_view v) {
  float out = 0;
  if (!ParseNumber(v, out)) return std::nullopt;
  return out;
}

// Takes the whole text or nothing, so "3x" is refused; negatives are refused too, because TextRun
// reads an icon below zero as text.
std::optional<int> Integer(std::string_view v) {
  int out = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  if (ec != std::errc() || end != v.data() + v.size() || out < 0) return std::nullopt;
  return out;
}

class Parser {
 public:
  Parser(Color color, float size) : base_{false, color, size} {}

  std::vector<TextRun> Run(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '<') {
        const std::size_t close = text.find('>', i + 1);
        if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      // The search starts past i, so a refused '<' is taken as text and the loop moves on. "a<b"
      // appends "a", then "<b", which Append joins into one run.
      const std::size_t next = text.find('<', i + 1);
      Append(text.substr(i, next == std::string_view::npos ? std::string_view::npos : next - i));
      i = next == std::string_view::npos ? text.size() : next;
    }
    return std::move(runs_);
  }

 private:
  Style Current() const {
    Style s = base_;
    s.bold = bold_ > 0;
    if (!colors_.empty()) s.color = colors_.back();
    if (!sizes_.empty()) s.size = sizes_.back();
    return s;
  }

  void Append(std::string_view text) {
    if (text.empty()) return;
    const Style s = Current();
    // An icon ends a run even when the style matches, since its own run must keep its text empty.
    if (!runs_.empty() && !runs_.back().isIcon() && runs_.back().bold == s.bold && runs_.back().color == s.color &&
        runs_.back().size == s.size) {
      runs_.back().text += text;
      return;
    }
    runs_.push_back({std::string(text), -1, false, s.bold, s.color, s.size});
  }

  // Applies one tag (the text between '<' and '>'); false when it is not a tag we know.
  bool Tag(std::string_view tag) {
    if (tag == "b") return ++bold_, true;
    if (tag == "/b") {
      // A closing tag with nothing open is swallowed without taking the count below zero.
      if (bold_ > 0) --bold_;
      return true;
    }
    if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
      return true;
    }
    if (tag == "/size") {
      if (!sizes_.empty()) sizes_.pop_back();
      return true;
    }
    if (tag == "br") return Append("\n"), true;
    const std::size_t eq = tag.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view name = tag.substr(0, eq);
    std::string_view rest = tag.substr(eq + 1);
    if (name == "color") {
      const auto color = ParseColor(Unquote(rest));
      if (!color) return false;
      colors_.push_back(*color);
      return true;
    }
    if (name == "size") {
      rest = Unquote(rest);
      const bool percent = !rest.empty() && rest.back() == '%';
      const auto value = Number(percent ? rest.substr(0, rest.size() - 1) : rest);
      if (!value || *value <= 0) return false;
      // A percentage applies to the size in force here, not the base: 50% inside 50% of 40 gives
      // 10, and the first close returns to 20.
      sizes_.push_back(percent ? Current().size * *value / 100.0f : *value);
      return true;
    }
    if (name == "sprite") return Sprite(rest);
    return false;
  }

  // "N" or "N tint=1" (also "tint=0", and quotes around either number).
  bool Sprite(std::string_view rest) {
    const std::size_t space = rest.find(' ');
    // Without a space, substr(0, npos) takes all of rest. Nothing is pushed until the attributes
    // check out, so a refused tag leaves no icon behind.
    const auto index = Integer(Unquote(rest.substr(0, space)));
    if (!index) return false;
    bool tint = false;
    if (space != std::string_view::npos) {
      std::string_view attributes = rest.substr(space + 1);
      while (!attributes.empty() && attributes.front() == ' ') attributes.remove_prefix(1);
      if (!attributes.starts_with("tint=")) return false;
      const auto value = Integer(Unquote(attributes.substr(5)));
      if (!value || *value > 1) return false;
      tint = *value == 1;
    }
    const Style s = Current();
    runs_.push_back({std::string(), *index, tint, s.bold, s.color, s.size});
    return true;
  }

  Style base_;
  int bold_ = 0;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  std::vector<TextRun> runs_;
};
}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize) {
  return Parser(baseColor, baseSize).Run(text);
}

std::string StripRichText(std::string_view text) {
  std::string out;
  // The base style has no effect here, as only text is kept; a line break tag survives as a
  // newline.
  for (const TextRun& run : ParseRichText(text, Color::White(), 1)) out += run.text;
  return out;
}

}  // namespace engine
