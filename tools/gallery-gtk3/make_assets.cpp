// SPDX-License-Identifier: LGPL-2.1-or-later
// make_gtk3_assets: draws the indicator images of the GTK 3 theme with the
// engine itself, so that a GTK 3 check box, radio button or page dot has
// exactly the pixels the engine paints for GTK+ 2.
//
//   make_gtk3_assets FOLDER
//
// Each image is painted twice through gtk_paint_check or gtk_paint_option on
// the engine's style, once over black and once over white; the two give
// every pixel's colour and coverage, so the antialiased edges of the circles
// blend with whatever lies under the indicator in GTK 3. Each image also
// exists at scale 2 (NAME@2.png, which GTK picks at GDK_SCALE=2): the same
// call, painted on a pixmap twice the size whose cairo surface is scaled by
// 2, so that the engine's geometry stays as it is and only the pixels get
// finer. Run with the build's engine and theme (the build does this; see
// CMakeLists.txt).
#include <gtk/gtk.h>

#include <cstdio>
#include <string>

#include "engine_images.h"
#include "vernisk/markers.h"

namespace {

// GTK+ 2's indicator size, which the GTK 3 theme gives its indicators too.
constexpr int kSide = 13;

enum class Kind { kCheck, kRadio, kPage };

struct Asset {
  const char* name;
  Kind kind;
  GtkStateType state;
  bool on;
  int mark;  // a three-state check box's mark; -1 for an ordinary indicator
};

// The states whose colours differ: ACTIVE and SELECTED draw as NORMAL, and a
// page dot is the same insensitive as normal.
constexpr Asset kAssets[] = {
    {"check", Kind::kCheck, GTK_STATE_NORMAL, false, -1},
    {"check-checked", Kind::kCheck, GTK_STATE_NORMAL, true, -1},
    {"check-square", Kind::kCheck, GTK_STATE_NORMAL, false, VERNISK_CHECK_MARK_SQUARE},
    {"check-hover", Kind::kCheck, GTK_STATE_PRELIGHT, false, -1},
    {"check-checked-hover", Kind::kCheck, GTK_STATE_PRELIGHT, true, -1},
    {"check-square-hover", Kind::kCheck, GTK_STATE_PRELIGHT, false, VERNISK_CHECK_MARK_SQUARE},
    {"check-insensitive", Kind::kCheck, GTK_STATE_INSENSITIVE, false, -1},
    {"check-checked-insensitive", Kind::kCheck, GTK_STATE_INSENSITIVE, true, -1},
    {"check-square-insensitive", Kind::kCheck, GTK_STATE_INSENSITIVE, false, VERNISK_CHECK_MARK_SQUARE},
    {"radio", Kind::kRadio, GTK_STATE_NORMAL, false, -1},
    {"radio-checked", Kind::kRadio, GTK_STATE_NORMAL, true, -1},
    {"radio-hover", Kind::kRadio, GTK_STATE_PRELIGHT, false, -1},
    {"radio-checked-hover", Kind::kRadio, GTK_STATE_PRELIGHT, true, -1},
    {"radio-insensitive", Kind::kRadio, GTK_STATE_INSENSITIVE, false, -1},
    {"radio-checked-insensitive", Kind::kRadio, GTK_STATE_INSENSITIVE, true, -1},
    {"page", Kind::kPage, GTK_STATE_NORMAL, false, -1},
    {"page-checked", Kind::kPage, GTK_STATE_NORMAL, true, -1},
    {"page-hover", Kind::kPage, GTK_STATE_PRELIGHT, false, -1},
    {"page-checked-hover", Kind::kPage, GTK_STATE_PRELIGHT, true, -1},
};

// The scales the images are painted at, and the suffix of each one's name.
struct Scale {
  int factor;
  const char* suffix;
};
constexpr Scale kScales[] = {{1, ""}, {2, "@2"}};

// The asset at a scale, with its coverage.
GdkPixbuf* paint_asset(GdkWindow* window, GtkWidget* widget, const Asset& asset, int scale) {
  const int side = kSide * scale;
  return engine_images::painted_image(window, side, side, [&](GdkPixmap* pixmap) {
    // GDK keeps one cairo surface per pixmap while a context holds it, and
    // gives the engine's context that same surface: scaled here, it scales
    // everything the engine draws in this call, in its own coordinates.
    cairo_t* holder = gdk_cairo_create(pixmap);
    cairo_surface_set_device_scale(cairo_get_target(holder), scale, scale);
    const GtkShadowType shadow = asset.on ? GTK_SHADOW_IN : GTK_SHADOW_OUT;
    if (asset.kind == Kind::kCheck)
      gtk_paint_check(widget->style, pixmap, asset.state, shadow, nullptr, widget, "checkbutton", 0, 0, kSide, kSide);
    else
      gtk_paint_option(widget->style, pixmap, asset.state, shadow, nullptr, widget, "radiobutton", 0, 0, kSide, kSide);
    cairo_surface_flush(cairo_get_target(holder));
    cairo_destroy(holder);
  });
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_gtk3_assets FOLDER\n");
    return 2;
  }
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* box = gtk_vbox_new(FALSE, 0);
  GtkWidget* check = gtk_check_button_new();
  GtkWidget* radio = gtk_radio_button_new(nullptr);
  GtkWidget* page = gtk_radio_button_new(nullptr);
  g_object_set_data(G_OBJECT(page), VERNISK_CHANGE_PAGE_RADIO, GINT_TO_POINTER(1));
  for (GtkWidget* w : {check, radio, page}) gtk_box_pack_start(GTK_BOX(box), w, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(window), box);
  gtk_widget_show_all(box);
  gtk_widget_realize(window);
  if (!engine_images::engine_loaded(window, "make_gtk3_assets")) return 1;
  int failed = 0;
  for (const Asset& asset : kAssets) {
    GtkWidget* widget = asset.kind == Kind::kCheck ? check : asset.kind == Kind::kRadio ? radio : page;
    g_object_set_data(G_OBJECT(check), VERNISK_MULTI_STATE_CHECK, GINT_TO_POINTER(asset.mark >= 0 ? 1 : 0));
    g_object_set_data(G_OBJECT(check), VERNISK_MULTI_STATE_CHECK_STATE, GINT_TO_POINTER(asset.mark));
    for (const Scale& scale : kScales) {
      GdkPixbuf* image = paint_asset(window->window, widget, asset, scale.factor);
      const std::string path = std::string(argv[1]) + "/" + asset.name + scale.suffix + ".png";
      GError* error = nullptr;
      if (!gdk_pixbuf_save(image, path.c_str(), "png", &error, NULL)) {
        std::fprintf(stderr, "make_gtk3_assets: %s: %s\n", path.c_str(), error->message);
        g_error_free(error);
        ++failed;
      }
      g_object_unref(image);
    }
  }
  gtk_widget_destroy(window);
  return failed == 0 ? 0 : 1;
}
