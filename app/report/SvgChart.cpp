/*
 * Draws four kinds of chart by appending SVG elements to a string. Each renderer first finds the
 * range or total of its data, then maps values to pixels and draws; later elements cover earlier
 * ones, so grids come before bars and curves. Render has a fixed height, while the others grow by
 * a fixed amount per row. Labels pass through Escape, but colours are written as given.
 */
#include "SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace svg {
namespace {
// Canvas and margins in pixels; the line chart's plot area is 640 - 70 - 20 = 550 wide and 300 -
// 34 - 44 = 222 high.
constexpr double kWidth = 640, kHeight = 300;
constexpr double kLeft = 70, kRight = 20, kTop = 34, kBottom = 44;

// The result ends in a point and one digit, which callers rely on when they cut the last two
// characters to show a whole number: 12.0 becomes 12.
std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// Leaves the svg element open; the renderer must append the closing tag.
std::string Open(double width, double height) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width) + "\" height=\"" + Num(height) +
         "\" viewBox=\"0 0 " + Num(width) + " " + Num(height) +
         "\" font-family=\"sans-serif\" font-size=\"11\"><rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>";
}

std::string Text(double x, double y, const std::string& text, const char* anchor = "start", int size = 11) {
  return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" text-anchor=\"" + anchor + "\" font-size=\"" +
         std::to_string(size) + "\">" + Escape(text) + "</text>";
}

// The extra text goes into the tag unescaped, so it must be complete attributes.
std::string Line(double x1, double y1, double x2, double y2, const char* color, const char* extra = "") {
  return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) +
         "\" stroke=\"" + color + "\" " + extra + "/>";
}

// Powers 0 to 5 are written out, others in short form: 3 gives 1000, 6 gives 1e6, -2 gives 1e-2.
std::string PowerLabel(int exponent) {
  if (exponent >= 0 && exponent <= 5) {
    std::string label = "1";
    label.append(static_cast<std::size_t>(exponent), '0');
    return label;
  }
  return "1e" + std::to_string(exponent);
}

// A round step of time for an axis spanning `span` seconds, and its unit.
struct TimeAxis {
  double unit;
  const char* name;
};

// The limits are exclusive, so a span of exactly three hours is still shown in minutes, and one of
// ten hours in hours.
TimeAxis AxisFor(double span) {
  if (span > 3 * 86400) return {86400, "days"};
  if (span > 3 * 3600) return {3600, "hours"};
  return {60, "minutes"};
}

// Maps data to pixels. Both ranges must have a width above zero, which Render sees to. SVG's y
// grows downwards, so Y subtracts from the bottom edge: with y from 2 to 6, the value 4 lands at
// 256 - 111 = 145.
struct Frame {
  double x0, x1, y0, y1;  // data ranges
  double X(double x) const { return kLeft + (x - x0) / (x1 - x0) * (kWidth - kLeft - kRight); }
  double Y(double y) const { return kHeight - kBottom - (y - y0) / (y1 - y0) * (kHeight - kTop - kBottom); }
};

std::string Axes(const Frame& frame, const TimeAxis& axis, const std::string& yLabel) {
  std::string out;
  const int lowPower = static_cast<int>(std::floor(frame.y0)), highPower = static_cast<int>(std::ceil(frame.y1));
  // Integer division thins the grid on tall ranges: 20 powers give a step of 3. The lower bound of
  // 1 keeps the loop below moving when there are fewer than six.
  const int powerStep = std::max(1, (highPower - lowPower) / 6);
  for (int p = lowPower; p <= highPower; p += powerStep) {
    out += Line(kLeft, frame.Y(p), kWidth - kRight, frame.Y(p), "#e4e4e4");
    out += Text(kLeft - 6, frame.Y(p) + 4, PowerLabel(p - 2), "end");  // amounts are hundredths
  }
  // Leaves at most about eight steps, in whole units: ten hours give ceil(10 / 8) = 2, so ticks at
  // 0, 2, 4 and so on to 10.
  const double step = std::max(1.0, std::ceil((frame.x1 - frame.x0) / axis.unit / 8));
  // The small allowance keeps a tick that falls right on the end of the axis despite rounding.
  for (double t = 0; t <= frame.x1 / axis.unit + 1e-9; t += step) {
    out += Line(frame.X(t * axis.unit), kHeight - kBottom, frame.X(t * axis.unit), kHeight - kBottom + 4, "#555");
    out += Text(frame.X(t * axis.unit), kHeight - kBottom + 16, Num(t).substr(0, Num(t).size() - 2), "middle");
  }
  out += Line(kLeft, kHeight - kBottom, kWidth - kRight, kHeight - kBottom, "#555");
  out += Line(kLeft, kTop, kLeft, kHeight - kBottom, "#555");
  out += Text((kLeft + kWidth - kRight) / 2, kHeight - 8, axis.name, "middle");
  // Written by hand because Text cannot rotate, so it has to call Escape itself.
  out += "<text transform=\"translate(14," + Num((kTop + kHeight - kBottom) / 2) +
         ") rotate(-90)\" text-anchor=\"middle\">" + Escape(yLabel) + "</text>";
  return out;
}
}  // namespace

// Reads only the input, so an ampersand it adds is not escaped again. Single quotes pass
// unchanged, so attributes must use double quotes.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

double Log10OfDecimal(const std::string& decimal) {
  std::size_t start = 0;
  while (start < decimal.size() && decimal[start] == '0') ++start;
  // An empty text or nothing but zeros. As "1" gives 0, the -1 places zero one decade below it.
  if (start == decimal.size()) return -1;
  for (std::size_t i = start; i < decimal.size(); ++i)
    if (decimal[i] < '0' || decimal[i] > '9') return -1;
  const std::size_t digits = decimal.size() - start;
  // The first 15 digits fit a double exactly, and the digits left out are added as powers of ten,
  // so long amounts cannot overflow: 22 digits starting with 123456789012345 give 7 + 14.09 =
  // 21.09.
  const std::string lead = decimal.substr(start, std::min<std::size_t>(digits, 15));
  return static_cast<double>(digits - lead.size()) + std::log10(std::stod(lead));
}

std::string Render(const LineChart& chart) {
  // The y range starts inside out so that the first point sets both ends; x starts at 0 and ends
  // at 1 or later.
  Frame frame{0, 1, 1e300, -1e300};
  for (const Series& s : chart.series) {
    for (const Point& p : s.points) {
      frame.x1 = std::max(frame.x1, p.x);
      frame.y0 = std::min(frame.y0, p.y);
      frame.y1 = std::max(frame.y1, p.y);
    }
  }
  // Still inside out means no series has a point, so an empty chart gets a range of one decade.
  if (frame.y0 > frame.y1) frame.y0 = 0, frame.y1 = 1;
  // Widens to whole powers and at least one decade, so Frame never divides by zero: 3.2 to 5.7
  // becomes 3 to 6, and a flat 3 becomes 3 to 4.
  frame.y0 = std::floor(frame.y0);
  frame.y1 = std::max(frame.y0 + 1, std::ceil(frame.y1));
  std::string out = Open(kWidth, kHeight) + Text(kLeft, 20, chart.title, "start", 13);
  out += Axes(frame, AxisFor(frame.x1), chart.yLabel);
  for (const Mark& mark : chart.marks) {
    out += Line(frame.X(mark.x), kTop, frame.X(mark.x), kHeight - kBottom, "#b0b0b0", "stroke-dasharray=\"2,3\"");
    out += Text(frame.X(mark.x) + 2, kTop + 10, mark.label, "start", 9);
  }
  double legendX = kWidth - kRight;
  // The legend is laid out from the right edge leftwards, so going backwards makes the names read
  // in their given order. It also draws the first series last, on top. A series without points
  // gets no path but keeps its legend entry.
  for (auto it = chart.series.rbegin(); it != chart.series.rend(); ++it) {
    std::string path;
    for (const Point& p : it->points) path += (path.empty() ? "M" : " L") + Num(frame.X(p.x)) + "," + Num(frame.Y(p.y));
    if (!path.empty())
      out += "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + it->color + "\" stroke-width=\"1.6\"" +
             (it->dashed ? " stroke-dasharray=\"5,3\"" : "") + "/>";
    // Room for a name is estimated at 9 pixels a character plus 26 for the line sample and gap:
    // six characters take 80.
    legendX -= 9.0 * static_cast<double>(it->name.size()) + 26;
    out += Line(legendX, 24, legendX + 16, 24, it->color.c_str(), it->dashed ? "stroke-width=\"2\" stroke-dasharray=\"5,3\"" : "stroke-width=\"2\"");
    out += Text(legendX + 20, 28, it->name);
  }
  return out + "</svg>";
}

std::string RenderTimes(const std::string& title, const std::vector<RangeBar>& bars) {
  constexpr double kRow = 16, kLabel = 170;
  double lowest = 1e300, highest = 1;
  for (const RangeBar& bar : bars) {
    // Values under one second count as one, since zero has no logarithm.
    lowest = std::min(lowest, std::max(1.0, bar.low));
    highest = std::max(highest, bar.high);
  }
  // Bars from 50 s to 5000 s give powers 1 to 4. Without bars, lowest is still huge, so the inner
  // minimum falls back to 1 and the axis runs from 1 s to 10 s.
  const double l0 = std::floor(std::log10(std::min(lowest, highest))), l1 = std::max(l0 + 1, std::ceil(std::log10(highest)));
  const double height = kTop + kRow * static_cast<double>(bars.size()) + kBottom;
  auto X = [&](double seconds) {
    return kLabel + (std::log10(std::max(1.0, seconds)) - l0) / (l1 - l0) * (kWidth - kLabel - kRight);
  };
  std::string out = Open(kWidth, height) + Text(10, 20, title, "start", 13);
  out += "<defs><pattern id=\"hatch\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\" patternTransform=\"rotate(45)\">"
         "<rect width=\"3\" height=\"6\" fill=\"#c0392b\"/></pattern></defs>";
  const double bottom = height - kBottom;
  // Indexed by the power of ten in seconds: 3 is 1000 s, about 17 min. Powers past the table are
  // labelled as plain seconds.
  const char* names[] = {"1 s", "10 s", "100 s", "17 min", "2.8 h", "28 h", "11.6 d", "116 d"};
  for (int p = static_cast<int>(l0); p <= static_cast<int>(l1); ++p) {
    out += Line(X(std::pow(10.0, p)), kTop - 4, X(std::pow(10.0, p)), bottom, "#e4e4e4");
    out += Text(X(std::pow(10.0, p)), bottom + 16, p >= 0 && p < 8 ? names[p] : "1e" + std::to_string(p) + " s", "middle");
  }
  double y = kTop;
  std::string lastGroup;
  for (const RangeBar& bar : bars) {
    // The separator and group name appear when the group changes, so the bars of a group must
    // stand next to each other.
    if (bar.group != lastGroup) out += Line(10, y, kWidth - kRight, y, "#cccccc");
    out += Text(10, y + 12, bar.group == lastGroup ? "" : bar.group);
    out += Text(kLabel - 6, y + 12, bar.name, "end");
    const std::string fill = bar.incomplete ? "url(#hatch)" : bar.color;
    // At least one pixel wide, so a bar at the left end of the axis stays visible.
    out += "<rect x=\"" + Num(kLabel) + "\" y=\"" + Num(y + 3) + "\" width=\"" + Num(std::max(1.0, X(bar.middle) - kLabel)) +
           "\" height=\"" + Num(kRow - 6) + "\" fill=\"" + fill + "\"/>";
    out += Line(X(bar.low), y + kRow / 2, X(bar.high), y + kRow / 2, "#222");
    out += Line(X(bar.low), y + 4, X(bar.low), y + kRow - 4, "#222");
    out += Line(X(bar.high), y + 4, X(bar.high), y + kRow - 4, "#222");
    lastGroup = bar.group;
    y += kRow;
  }
  out += Text(kWidth - kRight, height - 8, "median bar, whisker from the fastest to the slowest seed; hatched: not finished by some seed", "end", 9);
  return out + "</svg>";
}

std::string RenderShares(const std::string& title, const std::vector<ShareRow>& rows) {
  constexpr double kRow = 22, kLabel = 90;
  const double height = kTop + kRow * static_cast<double>(rows.size()) + 40;
  std::string out = Open(kWidth, height) + Text(10, 20, title, "start", 13);
  double y = kTop;
  for (const ShareRow& row : rows) {
    double total = 0;
    for (const Share& s : row.shares) total += s.value;
    out += Text(kLabel - 6, y + 14, row.name, "end");
    double x = kLabel;
    for (const Share& s : row.shares) {
      // A row whose total is zero shows its name alone, and this also avoids dividing by that
      // total.
      if (total <= 0 || s.value <= 0) continue;
      const double w = s.value / total * (kWidth - kLabel - kRight);
      out += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y + 3) + "\" width=\"" + Num(w) + "\" height=\"" + Num(kRow - 6) +
             "\" fill=\"" + s.color + "\"><title>" + Escape(s.name) + " " + Num(100 * s.value / total) + " %</title></rect>";
      // The bar is 530 pixels long, so shares up to about 6.4 % get no printed figure; theirs is
      // found in the title element.
      if (w > 34) out += Text(x + w / 2, y + 15, Num(100 * s.value / total) + "%", "middle", 9);
      x += w;
    }
    y += kRow;
  }
  // The legend comes from the first row alone, so the rows need the same shares in the same
  // colours.
  if (!rows.empty()) {
    double x = kLabel;
    for (const Share& s : rows.front().shares) {
      out += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y + 10) + "\" width=\"10\" height=\"10\" fill=\"" + s.color + "\"/>";
      out += Text(x + 13, y + 19, s.name);
      x += 13 + 7.0 * static_cast<double>(s.name.size()) + 14;
    }
  }
  return out + "</svg>";
}

std::string RenderPairs(const std::string& title, const std::string& firstName, const std::string& secondName,
                        const std::vector<PairBar>& rows) {
  constexpr double kRow = 26, kLabel = 170;
  double highest = 1;
  for (const PairBar& r : rows) highest = std::max({highest, r.first, r.second});
  const double span = std::log10(1 + highest);
  // Adding 1 gives zero a width of zero. The 60 pixels leave room for the figure behind the bar:
  // with a highest value of 999, a 9 takes 1 / 3 of 390, so 130 pixels.
  auto W = [&](double v) { return std::log10(1 + v) / span * (kWidth - kLabel - kRight - 60); };
  const double height = kTop + kRow * static_cast<double>(rows.size()) + 36;
  std::string out = Open(kWidth, height) + Text(10, 20, title, "start", 13);
  double y = kTop;
  for (const PairBar& r : rows) {
    out += Text(kLabel - 6, y + 15, r.name, "end");
    out += "<rect x=\"" + Num(kLabel) + "\" y=\"" + Num(y + 2) + "\" width=\"" + Num(W(r.first)) + "\" height=\"10\" fill=\"#e6a817\"/>";
    out += Text(kLabel + W(r.first) + 4, y + 11, Num(r.first).substr(0, Num(r.first).size() - 2), "start", 9);
    out += "<rect x=\"" + Num(kLabel) + "\" y=\"" + Num(y + 13) + "\" width=\"" + Num(W(r.second)) + "\" height=\"10\" fill=\"#7f8c8d\"/>";
    out += Text(kLabel + W(r.second) + 4, y + 22, Num(r.second).substr(0, Num(r.second).size() - 2), "start", 9);
    y += kRow;
  }
  out += "<rect x=\"" + Num(kLabel) + "\" y=\"" + Num(y + 8) + "\" width=\"10\" height=\"10\" fill=\"#e6a817\"/>" +
         Text(kLabel + 14, y + 17, firstName + " (log scale)");
  out += "<rect x=\"" + Num(kLabel + 150) + "\" y=\"" + Num(y + 8) + "\" width=\"10\" height=\"10\" fill=\"#7f8c8d\"/>" +
         Text(kLabel + 164, y + 17, secondName);
  return out + "</svg>";
}

}  // namespace svg
