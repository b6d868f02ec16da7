// SPDX-License-Identifier: LGPL-2.1-or-later
// make_window_borders: paints the images of the theme's window borders with
// the engine, so that a window's frame is drawn in the look of its buttons.
//
//   make_window_borders THEME_FOLDER
//
// writes THEME_FOLDER/xfwm4/*.png (Xfwm4's frame pieces and title buttons)
// and THEME_FOLDER/openbox-3/*.xbm (Openbox's button masks; Openbox paints
// its frame itself from the themerc's colours).
//
// The title bar is the engine's push button, stretched: its two-tone body,
// its halo and its border, with the rounded top corners, painted at the
// title's height and cut into the pieces Xfwm4 tiles. A title button is the
// look's small push button, bodiless until the pointer is on it (PRELIGHT)
// or it is pressed (ACTIVE); its sign is a pixel mask drawn in the label
// colour, the same mask Openbox gets as XBM. A window without the focus has
// the same frame, quieter (palette/window_borders.h).
// Run with the build's engine and theme (the build does this; see
// CMakeLists.txt; "make window-borders" rewrites the committed images).
#include <gtk/gtk.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine_images.h"
#include "palette/window_borders.h"

namespace {

// ---- Geometry
// The title bar's height, and the width of the frame's sides and bottom.
constexpr int kTitleHeight = 24;
constexpr int kBorder = 4;
// The push button the title bar is cut from: wide enough for its corners
// and a middle, and a little taller than the title so that the title's last
// row is body, not the button's bottom border (the sides go on below it).
constexpr int kTitleSourceWidth = 64;
constexpr int kTitleSourceHeight = kTitleHeight + 4;
// A title piece tiled along the bar.
constexpr int kTitleTile = 2;
// A title button: its image, and the small push button inside it.
constexpr int kButtonWidth = 20;
constexpr int kButtonBody = 18;

// ---- The signs, one mask each, '#' set
constexpr int kSignSide = 8;
using Sign = const char* [kSignSide];

// clang-format off
constexpr Sign kClose = {
    "##....##",
    "###..###",
    ".######.",
    "..####..",
    "..####..",
    ".######.",
    "###..###",
    "##....##",
};
constexpr Sign kMaximize = {
    "########",
    "########",
    "#......#",
    "#......#",
    "#......#",
    "#......#",
    "#......#",
    "########",
};
constexpr Sign kRestore = {
    "..######",
    "..######",
    "..#....#",
    "######.#",
    "######.#",
    "#....###",
    "#....#..",
    "######..",
};
constexpr Sign kHide = {
    "........",
    "........",
    "........",
    "........",
    "........",
    "........",
    "########",
    "########",
};
constexpr Sign kMenu = {
    "........",
    "........",
    "########",
    ".######.",
    "..####..",
    "...##...",
    "........",
    "........",
};
constexpr Sign kShade = {
    "........",
    "...##...",
    "..####..",
    ".######.",
    "###..###",
    "##....##",
    "........",
    "........",
};
constexpr Sign kUnshade = {
    "........",
    "........",
    "##....##",
    "###..###",
    ".######.",
    "..####..",
    "...##...",
    "........",
};
constexpr Sign kStick = {
    "........",
    "........",
    "..####..",
    "..####..",
    "..####..",
    "..####..",
    "........",
    "........",
};
constexpr Sign kUnstick = {
    "........",
    "..####..",
    ".##..##.",
    ".#....#.",
    ".#....#.",
    ".##..##.",
    "..####..",
    "........",
};
// Openbox's arrow for a submenu.
constexpr Sign kBullet = {
    "........",
    "..#.....",
    "..##....",
    "..###...",
    "..####..",
    "..###...",
    "..##....",
    "..#.....",
};
// clang-format on

// A title button in both window managers' names: Xfwm4's image name, and
// Openbox's mask name (none for Xfwm4's menu button, where Openbox shows the
// window's icon).
struct TitleButton {
  const char* xfwm4;
  const char* openbox;
  const Sign* sign;
};
constexpr TitleButton kButtons[] = {
    {"close", "close", &kClose},
    {"maximize", "max", &kMaximize},
    {"maximize-toggled", "max_toggled", &kRestore},
    {"hide", "iconify", &kHide},
    {"menu", nullptr, &kMenu},
    {"shade", "shade", &kShade},
    {"shade-toggled", "shade_toggled", &kUnshade},
    {"stick", "desk", &kStick},
    {"stick-toggled", "desk_toggled", &kUnstick},
};

// ---- Images
guchar* pixel(GdkPixbuf* image, int x, int y) {
  return gdk_pixbuf_get_pixels(image) + y * gdk_pixbuf_get_rowstride(image) + x * gdk_pixbuf_get_n_channels(image);
}

GdkPixbuf* crop(GdkPixbuf* image, int x, int y, int width, int height) {
  GdkPixbuf* part = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height);
  gdk_pixbuf_copy_area(image, x, y, width, height, part, 0, 0);
  return part;
}

// An opaque image of one colour, taken from a pixel of another.
GdkPixbuf* filled(int width, int height, const guchar* rgb) {
  GdkPixbuf* image = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height);
  gdk_pixbuf_fill(image, (guint32(rgb[0]) << 24) | (guint32(rgb[1]) << 16) | (guint32(rgb[2]) << 8) | 0xff);
  return image;
}

void set_pixel(GdkPixbuf* image, int x, int y, const guchar* rgb) {
  guchar* p = pixel(image, x, y);
  p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 255;
}

// Every colour of the image quieter, as a window without the focus shows.
void quieten(GdkPixbuf* image) {
  for (int y = 0; y < gdk_pixbuf_get_height(image); ++y)
    for (int x = 0; x < gdk_pixbuf_get_width(image); ++x) {
      guchar* p = pixel(image, x, y);
      const Rgb quiet = quieter({p[0], p[1], p[2]});
      p[0] = guchar(quiet.red), p[1] = guchar(quiet.green), p[2] = guchar(quiet.blue);
    }
}

// A colour as the bytes of a pixel.
struct PixelRgb {
  guchar rgb[3];
  explicit PixelRgb(Rgb c) : rgb{guchar(c.red), guchar(c.green), guchar(c.blue)} {}
};

// ---- The engine's push button
struct Painter {
  GdkWindow* window;
  GtkWidget* button;

  // The push button in a state at a size, with its coverage.
  GdkPixbuf* push_button(GtkStateType state, int width, int height) const {
    // The engine paints a push button at its allocation's size.
    GtkAllocation allocation{0, 0, width, height};
    gtk_widget_size_allocate(button, &allocation);
    const GtkShadowType shadow = state == GTK_STATE_ACTIVE ? GTK_SHADOW_IN : GTK_SHADOW_OUT;
    return engine_images::painted_image(window, width, height, [&](GdkPixmap* pixmap) {
      gtk_paint_box(button->style, pixmap, state, shadow, nullptr, button, "button", 0, 0, width, height);
    });
  }
};

// ---- Writing
int failures = 0;

void save_png(GdkPixbuf* image, const std::string& path) {
  GError* error = nullptr;
  if (!gdk_pixbuf_save(image, path.c_str(), "png", &error, NULL)) {
    std::fprintf(stderr, "make_window_borders: %s: %s\n", path.c_str(), error->message);
    g_error_free(error);
    ++failures;
  }
}

void save_xbm(const Sign& sign, const std::string& folder, const std::string& name) {
  const std::string path = folder + "/" + name + ".xbm";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "#define " << name << "_width " << kSignSide << "\n#define " << name << "_height " << kSignSide
      << "\nstatic unsigned char " << name << "_bits[] = {\n  ";
  for (int y = 0; y < kSignSide; ++y) {
    int bits = 0;
    // XBM: the leftmost pixel in the lowest bit.
    for (int x = 0; x < kSignSide; ++x)
      if (sign[y][x] == '#') bits |= 1 << x;
    char byte[16];
    std::snprintf(byte, sizeof byte, "0x%02x", bits);
    out << byte << (y + 1 < kSignSide ? ", " : " };\n");
  }
  if (!out.flush()) {
    std::fprintf(stderr, "make_window_borders: cannot write %s\n", path.c_str());
    ++failures;
  }
}

// ---- Xfwm4
// The frame's pieces for one focus ("active" or "inactive") from the title
// bar's image.
void write_frame(GdkPixbuf* title, const std::string& folder, const std::string& focus) {
  const auto save = [&](GdkPixbuf* image, const char* name) {
    save_png(image, folder + "/" + name + "-" + focus + ".png");
    g_object_unref(image);
  };
  save(crop(title, 0, 0, kBorder, kTitleHeight), "top-left");
  save(crop(title, kTitleSourceWidth - kBorder, 0, kBorder, kTitleHeight), "top-right");
  for (const char* piece : {"title-1", "title-2", "title-3", "title-4", "title-5"})
    save(crop(title, (kTitleSourceWidth - kTitleTile) / 2, 0, kTitleTile, kTitleHeight), piece);
  // Below the title, the sides and the bottom: the button's border on the
  // outside, the body's last row inside it.
  const guchar* border = pixel(title, 0, kTitleHeight / 2);
  const guchar* body = pixel(title, kTitleSourceWidth / 2, kTitleHeight - 1);
  GdkPixbuf* left = filled(kBorder, 1, body);
  set_pixel(left, 0, 0, border);
  save(gdk_pixbuf_flip(left, TRUE), "right");
  save(left, "left");
  GdkPixbuf* bottom = filled(1, kBorder, body);
  set_pixel(bottom, 0, kBorder - 1, border);
  save(bottom, "bottom");
  GdkPixbuf* corner = filled(kBorder, kBorder, body);
  for (int i = 0; i < kBorder; ++i) set_pixel(corner, 0, i, border), set_pixel(corner, i, kBorder - 1, border);
  save(gdk_pixbuf_flip(corner, TRUE), "bottom-right");
  save(corner, "bottom-left");
}

// A title button's image: the title under it, the small button's body in
// PRELIGHT and ACTIVE, the sign in the middle.
GdkPixbuf* title_button(const Painter& painter, GdkPixbuf* title, const Sign& sign, GtkStateType body,
                        const guchar* sign_rgb) {
  GdkPixbuf* image = crop(title, (kTitleSourceWidth - kButtonWidth) / 2, 0, kButtonWidth, kTitleHeight);
  const int body_x = (kButtonWidth - kButtonBody) / 2, body_y = (kTitleHeight - kButtonBody) / 2;
  if (body != GTK_STATE_NORMAL) {
    GdkPixbuf* button = painter.push_button(body, kButtonBody, kButtonBody);
    gdk_pixbuf_composite(button, image, body_x, body_y, kButtonBody, kButtonBody, body_x, body_y, 1.0, 1.0,
                         GDK_INTERP_NEAREST, 255);
    g_object_unref(button);
  }
  const int sign_x = (kButtonWidth - kSignSide) / 2, sign_y = (kTitleHeight - kSignSide) / 2;
  for (int y = 0; y < kSignSide; ++y)
    for (int x = 0; x < kSignSide; ++x)
      if (sign[y][x] == '#') set_pixel(image, sign_x + x, sign_y + y, sign_rgb);
  return image;
}

void write_xfwm4(const Painter& painter, const std::string& folder) {
  GdkPixbuf* active = painter.push_button(GTK_STATE_NORMAL, kTitleSourceWidth, kTitleSourceHeight);
  GdkPixbuf* inactive = gdk_pixbuf_copy(active);
  quieten(inactive);
  write_frame(active, folder, "active");
  write_frame(inactive, folder, "inactive");

  const PixelRgb sign(kTitleText), quiet_sign(quieter(kTitleText));
  struct Look {
    const char* suffix;
    GdkPixbuf* title;
    GtkStateType body;
    const guchar* sign;
  };
  const Look looks[] = {
      {"active", active, GTK_STATE_NORMAL, sign.rgb},
      {"inactive", inactive, GTK_STATE_NORMAL, quiet_sign.rgb},
      {"prelight", active, GTK_STATE_PRELIGHT, sign.rgb},
      {"pressed", active, GTK_STATE_ACTIVE, sign.rgb},
  };
  for (const TitleButton& b : kButtons)
    for (const Look& look : looks) {
      GdkPixbuf* image = title_button(painter, look.title, *b.sign, look.body, look.sign);
      save_png(image, folder + "/" + b.xfwm4 + "-" + look.suffix + ".png");
      g_object_unref(image);
    }
  g_object_unref(active);
  g_object_unref(inactive);
}

// ---- Openbox
void write_openbox(const std::string& folder) {
  for (const TitleButton& b : kButtons)
    if (b.openbox != nullptr) save_xbm(*b.sign, folder, b.openbox);
  save_xbm(kBullet, folder, "bullet");
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_window_borders THEME_FOLDER\n");
    return 2;
  }
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* button = gtk_button_new();
  gtk_container_add(GTK_CONTAINER(window), button);
  gtk_widget_show_all(button);
  gtk_widget_realize(window);
  gtk_widget_realize(button);
  if (!engine_images::engine_loaded(window, "make_window_borders")) return 1;
  const std::string theme = argv[1];
  for (const char* sub : {"/xfwm4", "/openbox-3"}) g_mkdir_with_parents((theme + sub).c_str(), 0755);
  write_xfwm4(Painter{window->window, button}, theme + "/xfwm4");
  write_openbox(theme + "/openbox-3");
  gtk_widget_destroy(window);
  return failures == 0 ? 0 : 1;
}
