#include "moldbase/builder/stack_picture.h"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "moldbase/builder/build_values.h"
#include "win32/drawing.h"
#include "win32/file_system.h"

namespace {

// The picture's layout, pixels.
constexpr double kMargin = 20;
constexpr double kStackWidth = 360;   // the widest plate
constexpr double kStackHeight = 560;  // the whole stack, at most
constexpr double kLabelGap = 24;      // between the stack and its labels
constexpr double kLabelWidth = 430;
constexpr double kLine = 15;          // a label's line
constexpr double kTitle = 40;

std::string Num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", v);
  std::string s = buffer;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s == "-0" ? "0" : s;
}

std::string Text(double x, double y, const std::string& text, const char* extra = "") {
  return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"" + extra + ">" + win32::gdi::XmlEscape(text) + "</text>\n";
}

}  // namespace

const char* PlateChangeName(PlateChange change) {
  switch (change) {
    case PlateChange::Added: return "added";
    case PlateChange::Kept: return "kept";
    case PlateChange::Removed: return "removed";
    case PlateChange::Missing: return "not found";
    default: return "";
  }
}

std::string StackPictureSvg(const MoldBaseBuildResult& result) {
  // The record's place of each plate of the stack, where it differs from the built one.
  auto recordOf = [&](size_t i) -> const StackedPlate* {
    if (i >= result.RecordStack.size() || result.RecordStack[i].kind != result.Stack[i].kind) return nullptr;
    const StackedPlate& r = result.RecordStack[i];
    const StackedPlate& p = result.Stack[i];
    const double tolerance = 0.01;
    auto differ = [&](double a, double b) { return std::fabs(a - b) > tolerance; };
    if (!p.built || differ(r.bottom, p.bottom) || differ(r.top, p.top) || differ(r.left, p.left) ||
        differ(r.right, p.right))
      return &r;
    return nullptr;
  };
  // The scale: the widest plate and the whole stack, as built and as the record has it,
  // within their room.
  double low = 0, high = 0, widest = 1;
  for (const std::vector<StackedPlate>* stack : {&result.Stack, &result.RecordStack})
    for (const StackedPlate& p : *stack) {
      low = std::min(low, p.bottom);
      high = std::max(high, p.top);
      widest = std::max({widest, -p.left, p.right});
    }
  const double height = std::max(high - low, 1.0);
  const double scale = std::min(kStackWidth / (2 * widest), kStackHeight / height);
  const double middle = kMargin + kStackWidth / 2;
  const double top = kMargin + kTitle;
  auto X = [&](double x) { return middle + x * scale; };
  auto Y = [&](double z) { return top + (high - z) * scale; };
  auto Rect = [&](const StackedPlate& p, const char* fill, const std::string& stroke) {
    return "<rect x=\"" + Num(X(p.left)) + "\" y=\"" + Num(Y(p.top)) + "\" width=\"" + Num((p.right - p.left) * scale) +
           "\" height=\"" + Num(std::max(p.thickness * scale, 1.0)) + "\" fill=\"" + fill + "\"" + stroke + "/>\n";
  };

  std::string body;
  body += Text(kMargin, kMargin + 14, "plate stack as built, " + std::string(MoldBaseBuildModeName(result.Mode)),
               " font-size=\"14\" font-weight=\"bold\"");
  // The bands as built; a plate the model lacks at the record's place, dashed red; then, for
  // a plate that stands elsewhere than the record says, the record's place dashed grey.
  for (size_t i = 0; i < result.Stack.size(); ++i) {
    const StackedPlate& p = result.Stack[i];
    const bool missing = !p.built || p.change == PlateChange::Missing;
    std::string stroke = " stroke=\"#000000\" stroke-width=\"1\"";
    if (p.change == PlateChange::Added) stroke = " stroke=\"#38761D\" stroke-width=\"3\"";
    if (missing) stroke = " stroke=\"#CC0000\" stroke-width=\"2\" stroke-dasharray=\"6 3\"";
    body += Rect(p, missing ? "none" : IsCavitySidePlate(p.kind) ? "#CFE2F3" : "#D9EAD3", stroke);
  }
  for (size_t i = 0; i < result.Stack.size(); ++i)
    if (const StackedPlate* r = recordOf(i); r && result.Stack[i].built)
      body += Rect(*r, "none", " stroke=\"#666666\" stroke-width=\"1\" stroke-dasharray=\"3 3\"");
  body += "<line x1=\"" + Num(kMargin - 8) + "\" y1=\"" + Num(Y(0)) + "\" x2=\"" + Num(kMargin + kStackWidth + 8) +
          "\" y2=\"" + Num(Y(0)) + "\" stroke=\"#999999\" stroke-dasharray=\"4 4\"/>\n";
  body += Text(kMargin + kStackWidth + 10, Y(0) + 4, "Z 0", " font-size=\"10\" fill=\"#666666\"");

  // The labels, from the top down, each at its band's middle unless the one above holds it
  // lower; a leader from the band to its label. A plate that stands elsewhere than the
  // record says carries the record's thickness and place too.
  std::vector<size_t> order;
  for (size_t i = 0; i < result.Stack.size(); ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return result.Stack[a].top + result.Stack[a].bottom > result.Stack[b].top + result.Stack[b].bottom;
  });
  const double labels = kMargin + kStackWidth + kLabelGap + 30;
  double width = labels + kLabelWidth;  // widened for the longer texts, at 6.5 pixels a character
  auto fit = [&](double x, const std::string& text) {
    width = std::max(width, x + 6.5 * static_cast<double>(text.size()) + kMargin);
  };
  double next = top;
  for (size_t i : order) {
    const StackedPlate* p = &result.Stack[i];
    const double at = Y((p->top + p->bottom) / 2);
    const double y = std::max(at, next);
    next = y + kLine;
    std::string label = p->model.str() + "  " + Num(p->thickness) + "  (" + Num(p->bottom) + " .. " + Num(p->top) + ")";
    if (!p->built) label = p->model.str() + "  not in the model";
    if (*PlateChangeName(p->change)) label += "  " + std::string(PlateChangeName(p->change));
    if (const StackedPlate* r = recordOf(i))
      label += "  the record: " + Num(r->thickness) + "  (" + Num(r->bottom) + " .. " + Num(r->top) + ")";
    body += "<line x1=\"" + Num(X(p->right)) + "\" y1=\"" + Num(at) + "\" x2=\"" + Num(labels - 4) + "\" y2=\"" +
            Num(y - 4) + "\" stroke=\"#999999\"/>\n";
    body += Text(labels, y, label, " font-size=\"12\"");
    fit(labels, label);
  }
  // The removed plates, then where the stack as built differs from the record.
  double bottom = std::max(Y(low), next) + 2 * kLine;
  for (const StackedPlate& p : result.Removed) {
    body += Text(kMargin, bottom, p.model.str() + "  removed", " font-size=\"12\" fill=\"#CC0000\"");
    bottom += kLine;
  }
  bottom += kLine;
  if (result.StackFindings.empty()) {
    body += Text(kMargin, bottom, "the stack as built is the record's", " font-size=\"12\"");
    bottom += kLine;
  } else {
    body += Text(kMargin, bottom, "where it differs from the record:", " font-size=\"12\" font-weight=\"bold\"");
    bottom += kLine;
    for (const std::string& finding : result.StackFindings) {
      body += Text(kMargin + 10, bottom, finding, " font-size=\"12\" fill=\"#CC0000\"");
      fit(kMargin + 10, finding);
      bottom += kLine;
    }
  }
  const double total = bottom + kMargin;
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         Num(width) + "\" height=\"" + Num(total) + "\" viewBox=\"0 0 " + Num(width) + " " + Num(total) +
         "\" font-family=\"sans-serif\" xml:space=\"preserve\">\n<title>plate stack</title>\n<rect width=\"100%\" height=\"100%\" "
         "fill=\"#FFFFFF\"/>\n" +
         body + "</svg>\n";
}

bool WriteStackPicture(const MoldBaseBuildResult& result, const std::string& path, std::string* error) {
  if (win32::WriteFileBytes(path, StackPictureSvg(result))) return true;
  if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
  return false;
}
