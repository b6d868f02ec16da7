// SPDX-License-Identifier: LGPL-2.1-or-later
// vernisk-coverage: reads back from the X server how much of each pixel the
// shapes that the drawing layer paints from known coverage cover, and writes
// them into src/drawing/known_coverage.h.
//
//   vernisk-coverage SOURCE_TREE          rewrite the header
//   vernisk-coverage --check SOURCE_TREE  only say whether it is stale
//
// "make coverage" runs the first form and the test coverage_current the
// second, which exits 1 when the header is not what this X server draws.
// Each shape is drawn with cairo on an X pixmap exactly as the layer draws it
// where it has no table (src/drawing/tintwork.cpp), opaque white on black, so
// that each pixel's level is the coverage the server's rasteriser gave it.
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char kCommand[] = "make coverage";
constexpr char kHeader[] = "src/drawing/known_coverage.h";
constexpr int kCircleRadii = 6;
constexpr int kSize = 48;

// The levels of a kSize square pixmap after draw, a row of pixels a line;
// empty where the server gave a pixel grey levels that differ by channel.
using Levels = std::vector<int>;

Levels read_levels(const std::function<void(cairo_t*)>& draw) {
  GdkPixmap* pixmap = gdk_pixmap_new(gdk_get_default_root_window(), kSize, kSize, -1);
  cairo_t* cr = gdk_cairo_create(pixmap);
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  draw(cr);
  cairo_destroy(cr);
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_drawable(nullptr, pixmap, nullptr, 0, 0, 0, 0, kSize, kSize);
  g_object_unref(pixmap);
  Levels levels;
  if (pixbuf == nullptr) return levels;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const guchar* at =
          gdk_pixbuf_get_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf) + x * gdk_pixbuf_get_n_channels(pixbuf);
      if (at[0] != at[1] || at[0] != at[2]) {
        levels.clear();
        break;
      }
      levels.push_back(at[0]);
    }
  g_object_unref(pixbuf);
  return levels;
}

// The w x h pixels from (x, y), row by row.
std::vector<int> cut(const Levels& levels, int x, int y, int w, int h) {
  std::vector<int> out;
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) out.push_back(levels[row * kSize + col]);
  return out;
}

// ---- The shapes, drawn as the layer draws them without a table

// A one-pixel dotted line with round caps from (x, y) down or across, length
// pixels long (TwDrawLine::DrawLine).
void dotted_line(cairo_t* cr, bool down, int x, int y, int length) {
  const double dash[2] = {1.0, 2.0};
  cairo_set_line_width(cr, 1.0);
  cairo_set_dash(cr, dash, 2, 0.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (down) {
    cairo_move_to(cr, x + 0.5, y);
    cairo_line_to(cr, x + 0.5, y + length);
  } else {
    cairo_move_to(cr, x, y + 0.5);
    cairo_line_to(cr, x + length, y + 0.5);
  }
  cairo_stroke(cr);
}

// A radius-2 outline lw wide inside (x, y, w, h): the layer's rounded path
// inset by half the width, stroked with miter joins, as one polygon where the
// line is as wide as the corners are round (TwDrawRoundRectangle).
void radius2_outline(cairo_t* cr, double lw, int x, int y, int w, int h) {
  const double inset = lw / 2.0, r = 2.0 - inset;
  const double left = x + inset, top = y + inset, right = x + w - inset, bottom = y + h - inset;
  cairo_set_line_width(cr, lw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, left + r, top);
  cairo_arc(cr, right - r, top + r, r, -M_PI / 2.0, 0.0);
  cairo_arc(cr, right - r, bottom - r, r, 0.0, M_PI / 2.0);
  cairo_arc(cr, left + r, bottom - r, r, M_PI / 2.0, M_PI);
  cairo_arc(cr, left + r, top + r, r, M_PI, 3.0 * M_PI / 2.0);
  cairo_close_path(cr);
  if (lw >= 2.0) cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  cairo_stroke(cr);
}

// A whole circle of radius on the centre of pixel (cx, cy), filled or
// outlined one pixel wide (TwDrawCircle::DrawCircle).
void circle(cairo_t* cr, bool fill, int cx, int cy, int radius) {
  cairo_set_line_width(cr, 1.0);
  cairo_arc(cr, cx + 0.5, cy + 0.5, fill ? radius + 0.5 : radius, 0.0, 2.0 * M_PI);
  if (fill)
    cairo_fill(cr);
  else
    cairo_stroke(cr);
}

// ---- What the header holds

struct Tables {
  int dot_caps[2][2];  // down, across: before and after a dot
  int corners[2][4][9];
  std::vector<int> circles[2][kCircleRadii];  // filled, outlined
};

// Where a table is read: a shape is drawn at two places, and the layer may
// paint it from a table only if the server covers it the same at both.
struct Reader {
  std::string fault;

  // The pixels of what draw(cr, x, y) draws, cut at (x + dx, y + dy), w x h;
  // empty, with the fault said, where the two places differ.
  std::vector<int> read(const char* shape, const std::function<void(cairo_t*, int, int)>& draw, int dx, int dy, int w,
                        int h) {
    std::vector<int> first;
    for (auto [x, y] : {std::pair{7, 9}, std::pair{12, 10}}) {
      const Levels levels = read_levels([&](cairo_t* cr) { draw(cr, x, y); });
      if (levels.empty()) {
        fault = std::string("the X server drew the ") + shape + " in colours, not in grey levels";
        return {};
      }
      const std::vector<int> got = cut(levels, x + dx, y + dy, w, h);
      if (first.empty()) {
        first = got;
      } else if (got != first) {
        fault = std::string("the X server covers the pixels of the ") + shape + " differently at different places";
        return {};
      }
    }
    return first;
  }
};

// The pixels beside a corner's outermost one, for each corner (top-left,
// top-right, bottom-left, bottom-right) of the 3 x 3 table.
constexpr int kOutermost[4] = {0, 2, 6, 8};
bool beside_outermost(int corner, int k) {
  const int o = kOutermost[corner];
  return k != o && std::abs(k % 3 - o % 3) <= 1 && std::abs(k / 3 - o / 3) <= 1;
}

// The antialiased pixels beside the corners' outermost ones, grouped: from
// the lowest level up, each group takes the pixels not yet grouped whose
// levels lie at most two above its lowest, and all of them get the level
// within one of each of theirs that most of them have already (the lower of
// two that as many have). So the fewest groups cover them, each pixel stays
// within one level of what the server gives it, and an outline takes a fill
// per group instead of one per level.
void group_beside_outermost(int corners[4][9]) {
  std::vector<int*> beside;
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 9; ++k)
      if (beside_outermost(c, k) && corners[c][k] != 0 && corners[c][k] != 255) beside.push_back(&corners[c][k]);
  std::sort(beside.begin(), beside.end(), [](const int* a, const int* b) { return *a < *b; });
  for (auto from = beside.begin(); from != beside.end();) {
    const int lowest = **from;
    const auto to = std::find_if(from, beside.end(), [lowest](const int* v) { return *v > lowest + 2; });
    const int highest = *to[-1];
    int best = highest - 1, most = -1;
    for (int level = std::max(lowest, highest - 1); level <= std::min(highest, lowest + 1); ++level) {
      const auto have = std::count_if(from, to, [level](const int* v) { return *v == level; });
      if (have > most) {
        best = level;
        most = static_cast<int>(have);
      }
    }
    for (auto it = from; it != to; ++it) **it = best;
    from = to;
  }
}

bool read_tables(Tables& t, std::string& fault) {
  Reader reader;
  // A dot well inside a line of several: its pixels before and after.
  for (bool down : {true, false}) {
    const auto draw = [down](cairo_t* cr, int x, int y) { dotted_line(cr, down, x, y, 22); };
    const std::vector<int> caps = reader.read(down ? "dotted line down" : "dotted line across", draw, down ? 0 : 5,
                                              down ? 5 : 0, down ? 1 : 3, down ? 3 : 1);
    if (caps.empty()) break;
    t.dot_caps[down ? 0 : 1][0] = caps[0];
    t.dot_caps[down ? 0 : 1][1] = caps[2];
  }
  for (int lw = 1; lw <= 2 && reader.fault.empty(); ++lw) {
    // The smallest outline the layer paints from the table and a longer one
    // have the same corners.
    for (auto [w, h] : {std::pair{6, 6}, std::pair{31, 24}}) {
      for (int c = 0; c < 4 && reader.fault.empty(); ++c) {
        const auto draw = [lw, w = w, h = h](cairo_t* cr, int x, int y) { radius2_outline(cr, lw, x, y, w, h); };
        const std::string shape = "radius-2 outline " + std::to_string(lw) + " wide";
        const std::vector<int> corner = reader.read(shape.c_str(), draw, c % 2 ? w - 3 : 0, c / 2 ? h - 3 : 0, 3, 3);
        if (corner.empty()) break;
        if (w != 6 && !std::equal(corner.begin(), corner.end(), t.corners[lw - 1][c])) {
          reader.fault = "the X server covers the corners of a " + shape + " differently by its size";
          break;
        }
        std::copy(corner.begin(), corner.end(), t.corners[lw - 1][c]);
      }
    }
    group_beside_outermost(t.corners[lw - 1]);
  }
  for (int mode = 0; mode < 2 && reader.fault.empty(); ++mode)
    for (int radius = 1; radius <= kCircleRadii && reader.fault.empty(); ++radius) {
      const auto draw = [mode, radius](cairo_t* cr, int x, int y) { circle(cr, mode == 0, x + 8, y + 8, radius); };
      const std::string shape =
          std::string(mode == 0 ? "filled" : "outlined") + " circle of radius " + std::to_string(radius);
      t.circles[mode][radius - 1] =
          reader.read(shape.c_str(), draw, 8 - radius, 8 - radius, 2 * radius + 1, 2 * radius + 1);
    }
  fault = reader.fault;
  return fault.empty();
}

// ---- The header's text

std::string list(const int* values, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i > 0 ? ", " : "") + std::to_string(values[i]);
  return out;
}

std::string circle_table(const char* kind, int radius, const std::vector<int>& levels) {
  const int side = 2 * radius + 1;
  std::string out = "constexpr unsigned char kCircle" + std::string(kind) + std::to_string(radius) + "[" +
                    std::to_string(side * side) + "] = {\n";
  for (int row = 0; row < side; ++row) {
    out += "   ";
    for (int col = 0; col < side; ++col) {
      char cell[8];
      std::snprintf(cell, sizeof cell, " %3d,", levels[row * side + col]);
      out += cell;
    }
    out += "\n";
  }
  return out + "};\n";
}

// The list of a kind's tables.
std::string circle_list(const char* kind) {
  std::string out = "constexpr const unsigned char* kCircle" + std::string(kind) + "[kCircleRadii] = {\n   ";
  for (int radius = 1; radius <= kCircleRadii; ++radius)
    out += " kCircle" + std::string(kind) + std::to_string(radius) + ",";
  return out + "\n};\n";
}

std::string header_text(const Tables& t) {
  std::string out =
      "// SPDX-License-Identifier: LGPL-2.1-or-later\n"
      "// Generated by tools/coverage: do not edit, run \"" +
      std::string(kCommand) +
      "\" (which runs it\n"
      "// under Xvfb). The test coverage_current checks that this is what the X\n"
      "// server draws.\n"
      "//\n"
      "// What the X server's rasteriser makes of a few antialiased shapes that the\n"
      "// painters draw at fixed sizes on whole pixels: how much of each pixel they\n"
      "// cover, 0 to 255. Such a shape always covers the same pixels by the same\n"
      "// amounts, wherever it lies; the drawing layer paints it from these values\n"
      "// (as boxes, or through a mask) instead of sending trapezoids that the server\n"
      "// would rasterise again on every draw. The tool reads the values back from an\n"
      "// X pixmap after drawing each shape with cairo as the layer otherwise draws\n"
      "// it; tests/drawing/coverage.cpp draws them both ways and compares.\n"
      "#ifndef VERNISK_KNOWN_COVERAGE_H\n"
      "#define VERNISK_KNOWN_COVERAGE_H\n"
      "\n"
      "namespace known_coverage {\n"
      "\n"
      "// The pixels before and after a dot of a one-pixel line with round caps\n"
      "// (dashes of 1 on, 2 off), covered by the half discs of its caps, on lines\n"
      "// down and on lines across (the server's sampling grid is not square). The\n"
      "// dot's own pixel is covered whole.\n";
  out += "constexpr int kDotCapsDown[2] = {" + list(t.dot_caps[0], 2) + "};\n";
  out += "constexpr int kDotCapsAcross[2] = {" + list(t.dot_caps[1], 2) + "};\n";
  out +=
      "\n"
      "// The corners of a radius-2 outline one and two pixels wide: for each\n"
      "// corner (top-left, top-right, bottom-left, bottom-right) its 3 x 3 pixels,\n"
      "// row by row from the top-left; 255 lies on the straight runs, which are\n"
      "// covered whole. The pixels beside a corner's outermost one are within one\n"
      "// level of what the server gives them, grouped to fewer values, so that an\n"
      "// outline takes fewer fills; the outermost pixels, where a border is drawn\n"
      "// over a halo's and the two would add up, are exact.\n"
      "using CornerCoverage = unsigned char[4][9];\n"
      "constexpr CornerCoverage kRadius2Outline[2] = {\n";
  for (const auto& width : t.corners) {
    out += "    {\n";
    for (const auto& corner : width) out += "        {" + list(corner, 9) + "},\n";
    out += "    },\n";
  }
  out +=
      "};\n"
      "\n"
      "// Circles of radius 1 to kCircleRadii on the centre of a pixel, filled\n"
      "// (kCircleFill) and outlined one pixel wide (kCircleOutline): the 2r + 1\n"
      "// square rows of pixels around the centre, row by row.\n"
      "constexpr int kCircleRadii = " +
      std::to_string(kCircleRadii) +
      ";\n"
      "\n"
      "// A row of pixels a line, as the tables are read.\n"
      "// clang-format off\n";
  for (int mode = 0; mode < 2; ++mode)
    for (int radius = 1; radius <= kCircleRadii; ++radius)
      out += circle_table(mode == 0 ? "Fill" : "Outline", radius, t.circles[mode][radius - 1]);
  out += circle_list("Fill") + circle_list("Outline") +
         "// clang-format on\n"
         "\n"
         "}  // namespace known_coverage\n"
         "\n"
         "#endif  // VERNISK_KNOWN_COVERAGE_H\n";
  return out;
}

bool read_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The first line where two texts differ, for the check's message.
std::string first_difference(const std::string& a, const std::string& b) {
  std::istringstream in_a(a), in_b(b);
  std::string line_a, line_b;
  for (int number = 1;; ++number) {
    const bool more_a = static_cast<bool>(std::getline(in_a, line_a));
    const bool more_b = static_cast<bool>(std::getline(in_b, line_b));
    if (!more_a && !more_b) return "";
    if (!more_a || !more_b || line_a != line_b)
      return "line " + std::to_string(number) + " is\n  " + (more_a ? line_a : "(the end)") +
             "\nwhere this X server gives\n  " + (more_b ? line_b : "(the end)") + "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  const bool check = arg < argc && std::strcmp(argv[arg], "--check") == 0;
  if (check) ++arg;
  if (arg + 1 != argc) {
    std::fprintf(stderr, "usage: vernisk-coverage [--check] SOURCE_TREE\n");
    return 2;
  }
  const std::string path = std::string(argv[arg]) + "/" + kHeader;
  if (!gdk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "vernisk-coverage: no X display to read the coverage from\n");
    return 2;
  }
  Tables tables{};
  std::string fault;
  if (!read_tables(tables, fault)) {
    std::fprintf(stderr, "vernisk-coverage: %s: the drawing layer cannot paint it from a table\n", fault.c_str());
    return 1;
  }
  const std::string text = header_text(tables);
  std::string old_text;
  const bool exists = read_file(path, old_text);
  if (exists && text == old_text) {
    if (!check) std::printf("%s is what this X server draws\n", kHeader);
    return 0;
  }
  if (check) {
    std::fprintf(
        stderr, "%s %s: run \"%s\"\n%s", kHeader,
        exists ? "is not what vernisk-coverage (tools/coverage) reads from this X server's rasteriser" : "is missing",
        kCommand, exists ? first_difference(old_text, text).c_str() : "");
    return 1;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) {
    std::fprintf(stderr, "%s: cannot write it\n", path.c_str());
    return 1;
  }
  std::printf("wrote %s\n", kHeader);
  return 0;
}
