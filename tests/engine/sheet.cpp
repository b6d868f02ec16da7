// SPDX-License-Identifier: LGPL-2.1-or-later
// The reference sheet: the gallery renders every painted part with the real
// engine, and the result must match the committed docs/reference-sheet.png.
//
// Shapes must match pixel for pixel. Text may differ by antialiasing where the
// fonts differ, so inside each rectangle that the gallery reports as text
// only a fraction of the pixels may differ and the text's colour must stay:
// a change of a whole shape behind a label, or of the label's colour, still
// fails.
#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gtk_test.h"

namespace {

const char kRegenerate[] = "sh tools/gallery/update-sheet.sh <build dir>";
// At most this fraction of a text rectangle's pixels may differ.
constexpr double kTextTolerance = 0.25;

// Runs the gallery binary in its own process (its windows and settings stay
// out of this suite); false with the reason in *error when it fails.
bool run_gallery(const std::vector<std::string>& args, std::string* log, std::string* error) {
  std::vector<const gchar*> argv{VERNISK_GALLERY};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  argv.push_back(nullptr);
  gchar* errors = nullptr;
  gint status = -1;
  GError* spawn_error = nullptr;
  const gboolean spawned = g_spawn_sync(nullptr, const_cast<gchar**>(argv.data()), nullptr, G_SPAWN_STDOUT_TO_DEV_NULL,
                                        nullptr, nullptr, nullptr, &errors, &status, &spawn_error);
  *log = errors != nullptr ? errors : "";
  g_free(errors);
  if (!spawned) {
    *error = std::string("cannot run the gallery: ") + spawn_error->message;
    g_error_free(spawn_error);
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    *error = "gallery failed: " + *log;
    return false;
  }
  return true;
}

// A scratch folder, removed with what is in it.
struct Scratch {
  gchar* dir = g_dir_make_tmp("vernisk-gallery-XXXXXX", nullptr);
  std::vector<std::string> files;
  std::string file(const char* name) {
    files.push_back(std::string(dir) + "/" + name);
    return files.back();
  }
  ~Scratch() {
    for (const std::string& f : files) g_remove(f.c_str());
    g_rmdir(dir);
    g_free(dir);
  }
};

struct Render {
  GdkPixbuf* pixels = nullptr;
  std::vector<GdkRectangle> text;
  std::string log;    // what the gallery wrote on standard error
  std::string error;  // why it failed
  ~Render() {
    if (pixels != nullptr) g_object_unref(pixels);
  }
};

void render_sheet(Render& out) {
  Scratch scratch;
  const std::string png = scratch.file("sheet.png");
  const std::string regions = scratch.file("text.txt");
  if (!run_gallery({"--sheet", png, "--text-regions", regions}, &out.log, &out.error)) return;
  out.pixels = gdk_pixbuf_new_from_file(png.c_str(), nullptr);
  std::ifstream lines(regions);
  GdkRectangle r;
  while (lines >> r.x >> r.y >> r.width >> r.height) out.text.push_back(r);
}

bool same_pixel(const guchar* a, const guchar* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

const guchar* pixel(GdkPixbuf* p, int x, int y) {
  return gdk_pixbuf_get_pixels(p) + y * gdk_pixbuf_get_rowstride(p) + x * gdk_pixbuf_get_n_channels(p);
}

struct Rgb {
  int r, g, b;
  std::string describe() const {
    return "(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ")";
  }
};

// The colour text is drawn in: of the pixels in the rectangle, the one
// farthest from its most frequent colour (the background).
Rgb ink(GdkPixbuf* p, const GdkRectangle& r) {
  const int width = gdk_pixbuf_get_width(p), height = gdk_pixbuf_get_height(p);
  std::map<unsigned, int> counts;
  for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, height); ++y) {
    for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, width); ++x) {
      const guchar* c = pixel(p, x, y);
      ++counts[(unsigned(c[0]) << 16) | (unsigned(c[1]) << 8) | c[2]];
    }
  }
  unsigned background = 0;
  int most = -1;
  for (const auto& entry : counts) {
    if (entry.second > most) {
      most = entry.second;
      background = entry.first;
    }
  }
  const int br = background >> 16, bg = (background >> 8) & 0xff, bb = background & 0xff;
  Rgb farthest{br, bg, bb};
  int distance = -1;
  for (const auto& entry : counts) {
    const int cr = entry.first >> 16, cg = (entry.first >> 8) & 0xff, cb = entry.first & 0xff;
    const int d = (cr - br) * (cr - br) + (cg - bg) * (cg - bg) + (cb - bb) * (cb - bb);
    if (d > distance) {
      distance = d;
      farthest = {cr, cg, cb};
    }
  }
  return farthest;
}

// Antialiasing may leave a glyph without one fully covered pixel; a colour
// change of the text moves its ink further than this.
bool close(const Rgb& a, const Rgb& b) {
  constexpr int kInkTolerance = 16;
  return std::abs(a.r - b.r) <= kInkTolerance && std::abs(a.g - b.g) <= kInkTolerance &&
         std::abs(a.b - b.b) <= kInkTolerance;
}

// Describes every difference that is not allowed; empty when the two match.
std::string differences(GdkPixbuf* actual, GdkPixbuf* expected, const std::vector<GdkRectangle>& text,
                        GdkPixbuf* diff) {
  const int width = gdk_pixbuf_get_width(actual), height = gdk_pixbuf_get_height(actual);
  std::vector<unsigned char> in_text(size_t(width) * height, 0);
  for (const GdkRectangle& r : text) {
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, height); ++y) {
      for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, width); ++x) in_text[size_t(y) * width + x] = 1;
    }
  }
  std::ostringstream report;
  int outside = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (same_pixel(pixel(actual, x, y), pixel(expected, x, y))) continue;
      guchar* d = const_cast<guchar*>(pixel(diff, x, y));
      d[0] = 255;
      d[1] = in_text[size_t(y) * width + x] ? 200 : 0;
      d[2] = 0;
      if (in_text[size_t(y) * width + x]) continue;
      if (++outside <= 5) report << "  shape pixel (" << x << ", " << y << ") differs\n";
    }
  }
  if (outside > 5) report << "  ... " << outside << " shape pixels differ in all\n";
  int text_faults = 0;
  for (const GdkRectangle& r : text) {
    std::ostringstream fault;
    const Rgb expected_ink = ink(expected, r), actual_ink = ink(actual, r);
    if (!close(expected_ink, actual_ink)) {
      fault << "is drawn in " << actual_ink.describe() << ", was " << expected_ink.describe();
    }
    int differing = 0, total = 0;
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, height); ++y) {
      for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, width); ++x) {
        ++total;
        if (!same_pixel(pixel(actual, x, y), pixel(expected, x, y))) ++differing;
      }
    }
    if (total > 0 && differing > kTextTolerance * total) {
      fault << (fault.tellp() > 0 ? "; " : "") << differing << " of " << total << " pixels differ";
    }
    if (fault.tellp() == 0) continue;
    if (++text_faults <= 5) {
      report << "  text at (" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ") " << fault.str()
             << "\n";
    }
  }
  if (text_faults > 5) report << "  ... " << text_faults << " text rectangles differ in all\n";
  return report.str();
}

TEST(ReferenceSheet, MatchesTheCommittedSheet) {
  const std::string committed = std::string(VERNISK_SOURCE_DIR) + "/docs/reference-sheet.png";
  GdkPixbuf* expected = gdk_pixbuf_new_from_file(committed.c_str(), nullptr);
  ASSERT_NE(expected, nullptr) << committed << " is missing; write it with " << kRegenerate;
  Render render;
  render_sheet(render);
  ASSERT_EQ(render.error, "");
  ASSERT_NE(render.pixels, nullptr);
  ASSERT_FALSE(render.text.empty()) << "the gallery reported no text rectangles";
  // Every part the engine paints is on the sheet: nothing may be logged.
  EXPECT_EQ(render.log, "");

  const std::string actual_path = "reference-sheet-actual.png";
  const std::string diff_path = "reference-sheet-diff.png";
  const int width = gdk_pixbuf_get_width(render.pixels), height = gdk_pixbuf_get_height(render.pixels);
  if (width != gdk_pixbuf_get_width(expected) || height != gdk_pixbuf_get_height(expected)) {
    gdk_pixbuf_save(render.pixels, actual_path.c_str(), "png", nullptr, NULL);
    g_object_unref(expected);
    FAIL() << "the sheet is " << width << " x " << height << ", the committed one " << gdk_pixbuf_get_width(expected)
           << " x " << gdk_pixbuf_get_height(expected) << "; the new one is " << actual_path
           << "; if the change is meant, update it with " << kRegenerate;
  }
  GdkPixbuf* diff = gdk_pixbuf_copy(expected);
  gdk_pixbuf_saturate_and_pixelate(diff, diff, 0.0f, FALSE);  // grey, so the red marks stand out
  const std::string report = differences(render.pixels, expected, render.text, diff);
  if (!report.empty()) {
    gdk_pixbuf_save(render.pixels, actual_path.c_str(), "png", nullptr, NULL);
    gdk_pixbuf_save(diff, diff_path.c_str(), "png", nullptr, NULL);
  }
  g_object_unref(diff);
  g_object_unref(expected);
  EXPECT_TRUE(report.empty()) << report << "the look changed; new sheet " << actual_path << ", differences in red in "
                              << diff_path << " (orange: inside text); if the change is meant, update it with "
                              << kRegenerate;
}

// Time, cursors or animations in the sheet would make the comparison flaky.
TEST(ReferenceSheet, TwoRendersAreIdentical) {
  Render first, second;
  render_sheet(first);
  render_sheet(second);
  ASSERT_EQ(first.error, "");
  ASSERT_EQ(second.error, "");
  ASSERT_NE(first.pixels, nullptr);
  ASSERT_NE(second.pixels, nullptr);
  ASSERT_EQ(gdk_pixbuf_get_width(first.pixels), gdk_pixbuf_get_width(second.pixels));
  ASSERT_EQ(gdk_pixbuf_get_height(first.pixels), gdk_pixbuf_get_height(second.pixels));
  int differing = 0;
  for (int y = 0; y < gdk_pixbuf_get_height(first.pixels); ++y) {
    for (int x = 0; x < gdk_pixbuf_get_width(first.pixels); ++x) {
      if (!same_pixel(pixel(first.pixels, x, y), pixel(second.pixels, x, y))) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  ASSERT_EQ(first.text.size(), second.text.size());
}

// The README's main command writes this screenshot under Xvfb.
TEST(Gallery, ShotWritesTheWholeWindowWithoutMessages) {
  Scratch scratch;
  const std::string png = scratch.file("shot.png");
  std::string log, error;
  ASSERT_TRUE(run_gallery({"--shot", png}, &log, &error)) << error;
  EXPECT_EQ(log, "");
  GdkPixbuf* shot = gdk_pixbuf_new_from_file(png.c_str(), nullptr);
  ASSERT_NE(shot, nullptr);
  EXPECT_GT(gdk_pixbuf_get_width(shot), 1000);
  EXPECT_GT(gdk_pixbuf_get_height(shot), 800);
  g_object_unref(shot);
}

}  // namespace
