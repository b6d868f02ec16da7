// SPDX-License-Identifier: LGPL-2.1-or-later
// Shared test helpers: real GTK on the test's X display (Xvfb in CI).
#ifndef VERNISK_TEST_GTK_TEST_H
#define VERNISK_TEST_GTK_TEST_H

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "gtk_helpers.h"

// The five widget states in GtkStateType's order.
inline constexpr GtkStateType kAllStates[] = {GTK_STATE_NORMAL, GTK_STATE_ACTIVE, GTK_STATE_PRELIGHT,
                                              GTK_STATE_SELECTED, GTK_STATE_INSENSITIVE};

// Collects every GLib log message while in scope, as "LEVEL domain: message"
// (LEVEL is CRITICAL, WARNING, MESSAGE, ...; domain "-" for NULL).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& messages() const { return messages_; }
  std::vector<std::string> take();

 private:
  static void handler(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer self);
  // Libraries that log through the structured API (Pango, GLib itself)
  // bypass the default handler; this writer routes them to the innermost
  // capture in scope, or to GLib's default writer when there is none.
  static GLogWriterOutput writer(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer);
  static LogCapture* current_;
  LogCapture* previous_;
  GLogFunc old_handler_;
  gpointer old_data_;
  std::vector<std::string> messages_;
};

// The critical line the engine logs for a failed argument check.
std::string assertion_line(const char* source, int line, const char* expression);

// A realized, shown toplevel window of the given size; destroy it with
// gtk_widget_destroy.
GtkWidget* new_window(int width = 200, int height = 100);

// A pixmap of the window's depth (gtk_paint_* skips drawables of another
// depth), filled with colour 0xRRGGBB; g_object_unref it.
GdkPixmap* new_pixmap(GtkWidget* realized, int width, int height, unsigned colour = 0xff00ff);

// Fills a drawable with 0xRRGGBB.
void fill_drawable(GdkDrawable* drawable, unsigned colour);

// The colour of one pixel as 0xRRGGBB.
unsigned pixel_at(GdkDrawable* drawable, int x, int y);
// The colours of a rectangle of pixels, row by row, read back at once.
std::vector<unsigned> pixels_in(GdkDrawable* drawable, int x, int y, int width, int height);

// 0xRRGGBB from its channels.
unsigned rgb(int r, int g, int b);
// The largest difference of one channel between two 0xRRGGBB colours.
int channel_distance(unsigned a, unsigned b);

// Gives widget the keyboard focus in its window, or leaves the window with
// no focus at all.
void set_focus(GtkWidget* widget, bool focused);

// A tree view over model (which it takes over) with three columns of a
// fixed 100 pixels, each showing the text of the model's column of the same
// index where the model has one.
GtkWidget* new_tree_view(GtkTreeModel* model);

// Writes the drawable's rectangle to a PNG for looking at a failure.
void save_png(GdkDrawable* drawable, int width, int height, const std::string& path);

// A toplevel of the given size painted magenta, so that whatever the engine
// leaves unpainted shows, with widgets placed at fixed positions in it. A
// failing test leaves the window in engine_<test name>.png.
class MagentaWindow : public ::testing::Test {
 protected:
  MagentaWindow(int width, int height) : width_(width), height_(height) {}
  void SetUp() override;
  void TearDown() override;
  // Puts widget at (x, y) with the size requested (-1: its own).
  GtkWidget* put(GtkWidget* widget, int x, int y, int width = -1, int height = -1);
  // Shows the window and its widgets and draws them; they must have the
  // engine's style.
  void show();
  // The window's pixel at (x, y) as 0xRRGGBB.
  unsigned at(int x, int y) { return pixel_at(toplevel->window, x, y); }

  GtkWidget* toplevel = nullptr;
  GtkWidget* fixed = nullptr;

 private:
  const int width_, height_;
};

// The layout's text and its attributes, sorted, as
// "text|fg=#rrggbb|font=...|underline"; an attribute that does not span the
// whole text carries its byte range ("|underline@0-1").
std::string layout_summary(PangoLayout* layout);

#endif
