// SPDX-License-Identifier: LGPL-2.1-or-later
// shot_check: looks in a screenshot of a real program for faults a user
// would see, which no crash or log message reveals.
//
//   shot_check FILE.png CHECK...
//
//   dark-squares   no solid dark square the size of an indicator or more (a
//                  check box painted in the black of a missing colour row)
//   default-bevel  no dark line along the top of a push button's outline
//                  (the stock bevel of a dialog's default button, with the
//                  button's body pushed off its allocation)
//   closed-frames  every entry or spin frame drawn in the frame grey has
//                  both its sides (a side left open to a neighbour that is
//                  not there, as in a mirrored spin button)
//   black-edges    no straight line of pure black as long as a bar's edge
//                  (the outer line of GTK's own raised shadow along a menu
//                  bar's or a toolbar's bottom and right, which the theme
//                  is meant to keep away)
//   background=RRGGBB  the window's own background, at pixel (1, 1), is
//                  that colour (a dialog that kept the background of the
//                  theme it was opened under shows another)
//   default-colours  no pixel of GTK's default theme's accents (within 2
//                  levels) or of its background #f6f5f4 (exactly: the
//                  look's own greys lie near it); one line with the count
//                  and the first such pixel
//
// Prints each fault found with its position. Exit status: 0 none found,
// 1 faults found, 2 usage or an unreadable file.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "rgb_image.h"

namespace {

using Image = RgbImage;
int distance(unsigned a, unsigned b) { return colour_distance(a, b); }
bool dark(unsigned c) { return distance(c, 0) <= 48; }

// An indicator is 13 pixels square; text and thin lines never fill 9 x 9.
constexpr int kDarkSide = 9;

int dark_squares(const Image& image) {
  // Runs of dark pixels ending at each pixel of the row, then of such rows.
  std::vector<int> run_right(image.pixels.size(), 0), run_down(image.width, 0);
  int found = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const size_t i = static_cast<size_t>(y) * image.width + x;
      run_right[i] = dark(image.at(x, y)) ? (x > 0 ? run_right[i - 1] : 0) + 1 : 0;
      run_down[x] = run_right[i] >= kDarkSide ? run_down[x] + 1 : 0;
      if (run_down[x] == kDarkSide && run_right[i] == kDarkSide) {
        if (found < 10)
          std::printf("dark-squares: a solid dark square from (%d, %d) to (%d, %d)\n", x - kDarkSide + 1,
                      y - kDarkSide + 1, x, y);
        ++found;
      }
    }
  }
  return found;
}

// The outline of a push button, and how long a stretch of it counts.
constexpr unsigned kButtonBorder = 0x8b8b8b;
constexpr int kRun = 12;

int default_bevel(const Image& image) {
  int found = 0;
  for (int y = 1; y < image.height; ++y) {
    int run = 0;
    for (int x = 0; x < image.width; ++x) {
      const bool hit = distance(image.at(x, y), kButtonBorder) <= 6 && distance(image.at(x, y - 1), 0) <= 16;
      run = hit ? run + 1 : 0;
      if (run == kRun) {
        if (found < 10)
          std::printf("default-bevel: a black line over a button's outline at (%d, %d)\n", x - kRun + 1, y - 1);
        ++found;
      }
    }
  }
  return found;
}

// The spin button's frame and panel outline, the combo box entry's frame
// and the combo button's border.
constexpr unsigned kFrameGrey = 0x9a9ca3;
constexpr int kFrameRun = 16;
// A frame's side is a few rows below its top line (or above its bottom
// line), within the rounded corner's reach of the line's end.
constexpr int kSideDepth = 4;
constexpr int kCornerReach = 3;

bool side_near(const Image& image, int x, int y) {
  for (int sy : {y + kSideDepth, y - kSideDepth}) {
    if (sy < 0 || sy >= image.height) return true;
    for (int dx = -kCornerReach; dx <= kCornerReach; ++dx) {
      const int sx = x + dx;
      if (sx >= 0 && sx < image.width && image.at(sx, sy) == kFrameGrey) return true;
    }
  }
  return false;
}

int closed_frames(const Image& image) {
  int found = 0;
  for (int y = 1; y + 1 < image.height; ++y) {
    for (int x = 0; x < image.width;) {
      if (image.at(x, y) != kFrameGrey) {
        ++x;
        continue;
      }
      int end = x;
      while (end < image.width && image.at(end, y) == kFrameGrey) ++end;
      const int middle = (x + end) / 2;
      // A top or bottom line: long, and not inside an area of that grey.
      const bool edge =
          end - x >= kFrameRun && image.at(middle, y - 1) != kFrameGrey && image.at(middle, y + 1) != kFrameGrey;
      if (edge) {
        for (int side : {x, end - 1})
          if (!side_near(image, side, y)) {
            if (found < 10)
              std::printf("closed-frames: the frame edge from (%d, %d) to (%d, %d) has no side at x %d\n", x, y,
                          end - 1, y, side);
            ++found;
          }
      }
      x = end;
    }
  }
  return found;
}

// GTK's stock edges run the whole length of a bar; text and icons never
// hold a straight run of pure black this long.
constexpr int kBlackEdge = 32;

int black_edges(const Image& image) {
  int found = 0;
  const auto report = [&found](const char* along, int x0, int y0, int x1, int y1) {
    if (found < 10)
      std::printf("black-edges: a %s line of pure black from (%d, %d) to (%d, %d)\n", along, x0, y0, x1, y1);
    ++found;
  };
  // Rows, then columns: each run is reported once, where it ends.
  for (int y = 0; y < image.height; ++y) {
    int run = 0;
    for (int x = 0; x <= image.width; ++x) {
      if (x < image.width && image.at(x, y) == 0) {
        ++run;
        continue;
      }
      if (run >= kBlackEdge) report("horizontal", x - run, y, x - 1, y);
      run = 0;
    }
  }
  for (int x = 0; x < image.width; ++x) {
    int run = 0;
    for (int y = 0; y <= image.height; ++y) {
      if (y < image.height && image.at(x, y) == 0) {
        ++run;
        continue;
      }
      if (run >= kBlackEdge) report("vertical", x, y - run, x, y - 1);
      run = 0;
    }
  }
  return found;
}

// The window's corner shows its background: GTK puts no widget there.
int background(const Image& image, const char* hex) {
  char* end = nullptr;
  const unsigned long wanted = std::strtoul(hex, &end, 16);
  if (std::strlen(hex) != 6 || *end != '\0') return -1;
  if (image.width < 2 || image.height < 2) return -1;
  const unsigned seen = image.at(1, 1);
  if (seen == wanted) return 0;
  std::printf("background: pixel (1, 1) is #%06x, not the background #%06lx\n", seen, wanted);
  return 1;
}

// GTK 3's and GTK 4's default theme: its blues and reds, and its background.
constexpr unsigned kDefaultAccents[] = {0x3584e4, 0x15539e, 0x1c71d8, 0x1a5fb4, 0xe01b24, 0xc01c28};
constexpr unsigned kDefaultBackground = 0xf6f5f4;

int default_colours(const Image& image) {
  int count = 0, first_x = 0, first_y = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const unsigned c = image.at(x, y);
      bool hit = c == kDefaultBackground;
      for (unsigned accent : kDefaultAccents) hit = hit || distance(c, accent) <= 2;
      if (hit && count++ == 0) first_x = x, first_y = y;
    }
  if (count > 0)
    std::printf("default-colours: %d pixels of GTK's default theme, the first #%06x at (%d, %d)\n", count,
                image.at(first_x, first_y), first_x, first_y);
  return count > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: shot_check FILE.png "
                 "dark-squares|default-bevel|closed-frames|black-edges|default-colours|background=RRGGBB...\n");
    return 2;
  }
  Image image;
  if (!load_rgb_image("shot_check", argv[1], &image)) return 2;
  int faults = 0;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "dark-squares") == 0)
      faults += dark_squares(image);
    else if (std::strcmp(argv[i], "default-bevel") == 0)
      faults += default_bevel(image);
    else if (std::strcmp(argv[i], "closed-frames") == 0)
      faults += closed_frames(image);
    else if (std::strcmp(argv[i], "black-edges") == 0)
      faults += black_edges(image);
    else if (std::strcmp(argv[i], "default-colours") == 0)
      faults += default_colours(image);
    else if (std::strncmp(argv[i], "background=", 11) == 0) {
      const int found = background(image, argv[i] + 11);
      if (found < 0) {
        std::fprintf(stderr, "shot_check: %s wants six hex digits on a picture of 2 x 2 or more\n", argv[i]);
        return 2;
      }
      faults += found;
    } else {
      std::fprintf(stderr, "shot_check: unknown check %s\n", argv[i]);
      return 2;
    }
  }
  return faults == 0 ? 0 : 1;
}
