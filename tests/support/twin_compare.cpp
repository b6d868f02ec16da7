// SPDX-License-Identifier: LGPL-2.1-or-later
// twin_compare: the GTK 3 twin page beside the GTK+ 2 one, pixel by pixel at
// the places both name (each part's body, border and mark in each state).
//
//   twin_compare GTK2.png GTK2-points.txt GTK3.png GTK3-points.txt
//   twin_compare --states PAGE.png PAGE-points.txt
//
// The second form looks at one page alone (the GTK 3 page drawn without
// the theme's images, say): in every state, each indicator that is on must
// show a mark where the same indicator off shows none (their mark points
// apart by at least kStateApart); it prints one line a pair.
//
// A point is "NAME X Y", one pixel, or "NAME X Y W H", the ink of a label:
// the pixel of the rectangle that differs most from its first pixel. Prints
// one line a point: both colours, their distance (the largest difference of
// a channel) and the verdict. A point whose look differs between the
// toolkits by design is named below with the reason, and not held to the
// tolerance. Exit status: 0 when every other point matches, 1 otherwise, 2 on
// bad input.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "rgb_image.h"

namespace {

// How far a pixel may stray: the two toolkits draw the same gradients, but
// GTK+ 2's engine steps them over pixel rows from its own stops and GTK 3
// over the CSS box, so a row can land a few levels apart; borders and fills
// of one colour match exactly.
constexpr int kTolerance = 16;
// Text: the same face and colour, rendered by two versions of the text
// stack with their own hinting; the darkest ink of a label comes within
// this.
constexpr int kInkTolerance = 48;

struct Design {
  const char* pattern;  // a point's name contains it
  const char* reason;
};

// Where the twin differs from the engine by design.
const Design kByDesign[] = {
    {"combo.INSENSITIVE.border_left",
     "GTK+ 2's insensitive combo button leaves its side open towards an entry it does not have; GTK 3's is closed"},
    {".arrow",
     "the engine shades a stepper arrow from dark to light; GTK 3's symbolic arrow takes one colour, their mean"},
    {"row_focused.end",
     "GTK 3 draws selected rows cell by cell and does not say where a cell lies: the ends are square"},
    {"row_unfocused.end",
     "GTK 3 draws selected rows cell by cell and does not say where a cell lies: the ends are square"},
    {"row_cell_lines.border_bottom",
     "CSS draws inside the cell, so the line under a cell is its last pixel row; GTK+ 2 draws it on the row below"},
};

struct Point {
  int x = 0, y = 0, width = 0, height = 0;
};

bool load_points(const char* path, std::vector<std::string>* order, std::map<std::string, Point>* points) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "twin_compare: cannot read %s\n", path);
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name;
    Point p;
    if (!(fields >> name >> p.x >> p.y)) continue;
    fields >> p.width >> p.height;
    if (order != nullptr) order->push_back(name);
    (*points)[name] = p;
  }
  return true;
}

int distance(unsigned a, unsigned b) { return colour_distance(a, b); }

unsigned colour_at(const RgbImage& image, const Point& p) {
  if (p.width == 0) return image.at(p.x, p.y);
  const unsigned ground = image.at(p.x, p.y);
  unsigned ink = ground;
  for (int y = p.y; y < p.y + p.height; ++y)
    for (int x = p.x; x < p.x + p.width; ++x)
      if (distance(image.at(x, y), ground) > distance(ink, ground)) ink = image.at(x, y);
  return ink;
}

const char* design_reason(const std::string& name) {
  for (const Design& d : kByDesign)
    if (name.find(d.pattern) != std::string::npos) return d.reason;
  return nullptr;
}

}  // namespace

// An indicator that is on, beside the same one off, in each state.
constexpr int kStateApart = 40;
struct OnOff {
  const char* on;
  const char* off;
};
constexpr OnOff kOnOff[] = {{"check_on", "check_off"},
                            {"radio_on", "radio_off"},
                            {"mark_square", "mark_none"},
                            {"mark_tick", "mark_none"},
                            {"page_on", "page_off"}};

int compare_states(const char* shot, const char* points_path) {
  RgbImage page;
  std::vector<std::string> order;
  std::map<std::string, Point> points;
  if (!load_rgb_image("twin_compare", shot, &page) || !load_points(points_path, &order, &points)) return 2;
  int pairs = 0, failed = 0;
  for (const std::string& name : order) {
    for (const OnOff& pair : kOnOff) {
      const std::string prefix = std::string(pair.on) + ".";
      if (name.rfind(prefix, 0) != 0 || name.size() < 5 || name.compare(name.size() - 5, 5, ".mark") != 0) continue;
      const std::string other = std::string(pair.off) + name.substr(std::strlen(pair.on));
      const auto found = points.find(other);
      if (found == points.end()) continue;
      const unsigned on = colour_at(page, points[name]), off = colour_at(page, found->second);
      const int d = distance(on, off);
      std::printf("%-28s #%06x  %-28s #%06x  %3d  %s\n", name.c_str(), on & 0xffffff, other.c_str(), off & 0xffffff, d,
                  d >= kStateApart ? "shows its state" : "SHOWS NO STATE");
      ++pairs;
      if (d < kStateApart) ++failed;
    }
  }
  std::printf("%d indicators on beside off: %d show no state\n", pairs, failed);
  if (pairs == 0) {
    std::fprintf(stderr, "twin_compare: %s names no indicator that is on\n", points_path);
    return 2;
  }
  return failed == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--states") == 0) return compare_states(argv[2], argv[3]);
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: twin_compare GTK2.png GTK2-points.txt GTK3.png GTK3-points.txt\n"
                 "       twin_compare --states PAGE.png PAGE-points.txt\n");
    return 2;
  }
  RgbImage gtk2, gtk3;
  std::vector<std::string> order;
  std::map<std::string, Point> points2, points3;
  if (!load_rgb_image("twin_compare", argv[1], &gtk2) || !load_points(argv[2], &order, &points2) ||
      !load_rgb_image("twin_compare", argv[3], &gtk3) || !load_points(argv[4], nullptr, &points3))
    return 2;
  if (order.empty()) {
    std::fprintf(stderr, "twin_compare: %s names no point\n", argv[2]);
    return 2;
  }
  int failed = 0, matched = 0, by_design = 0;
  for (const std::string& name : order) {
    const auto found = points3.find(name);
    if (found == points3.end()) {
      std::printf("%-36s missing from the GTK 3 page\n", name.c_str());
      ++failed;
      continue;
    }
    const Point& p2 = points2[name];
    const unsigned c2 = colour_at(gtk2, p2), c3 = colour_at(gtk3, found->second);
    const int d = distance(c2, c3);
    const int tolerance = p2.width == 0 ? kTolerance : kInkTolerance;
    const char* reason = design_reason(name);
    const char* verdict = d <= tolerance ? "matches" : reason != nullptr ? "differs by design" : "DIFFERS";
    std::printf("%-36s GTK+ 2 #%06x  GTK 3 #%06x  %3d  %s%s%s\n", name.c_str(), c2 & 0xffffff, c3 & 0xffffff, d,
                verdict, d > tolerance && reason != nullptr ? ": " : "",
                d > tolerance && reason != nullptr ? reason : "");
    if (d <= tolerance)
      ++matched;
    else if (reason != nullptr)
      ++by_design;
    else
      ++failed;
  }
  std::printf("%d points: %d match, %d differ by design, %d differ\n", static_cast<int>(order.size()), matched,
              by_design, failed);
  return failed == 0 ? 0 : 1;
}
