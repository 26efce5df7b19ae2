#pragma once
// SvgChart: the report's pictures as plain SVG text (no scripts, no fonts to fetch), so the page
// reads in any browser and the pictures open on their own.
//
// Amounts arrive as decimal text and are placed by their logarithm: positions are doubles, the
// amounts themselves never are.
#include <string>
#include <vector>

namespace svg {

// log10 of a non-negative decimal integer text; -1 for zero or text that is not a number.
double Log10OfDecimal(const std::string& decimal);

struct Point {
  double x = 0;
  double y = 0;  // a log10 value
};

struct Series {
  std::string name;
  std::string color;
  bool dashed = false;
  std::vector<Point> points;
};

struct Mark {
  double x = 0;
  std::string label;
};

struct LineChart {
  std::string title;
  std::string xLabel;
  std::string yLabel;
  std::vector<Series> series;
  std::vector<Mark> marks;  // vertical ticks (part openings)
};

// A y axis of powers of ten, a linear x axis from 0.
std::string Render(const LineChart& chart);

struct RangeBar {
  std::string group;  // the category (a level)
  std::string name;   // the bar within it (a player style)
  std::string color;
  double low = 0, middle = 0, high = 0;  // seconds
  bool incomplete = false;                // some seed did not finish: drawn hatched
};

// Horizontal bars on a logarithmic time axis: the median, with a whisker from the lowest to the
// highest value over the seeds.
std::string RenderTimes(const std::string& title, const std::vector<RangeBar>& bars);

struct Share {
  std::string name;
  std::string color;
  double value = 0;  // any unit; only the proportions are drawn
};

struct ShareRow {
  std::string name;
  std::vector<Share> shares;
};

// One 100 % bar per row, split by share, with a legend.
std::string RenderShares(const std::string& title, const std::vector<ShareRow>& rows);

struct PairBar {
  std::string name;
  double first = 0, second = 0;  // drawn on a log10 (1 + value) axis
};

// Two bars per row (stars earned and spent), labelled with their values.
std::string RenderPairs(const std::string& title, const std::string& firstName, const std::string& secondName,
                        const std::vector<PairBar>& rows);

// Escapes text for an SVG or HTML text node or attribute.
std::string Escape(const std::string& text);

}  // namespace svg
