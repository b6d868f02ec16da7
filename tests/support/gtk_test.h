// Shared test helpers: real GTK on the test's X display (Xvfb in CI).
#ifndef VERNISK_TEST_GTK_TEST_H
#define VERNISK_TEST_GTK_TEST_H

#include <gtk/gtk.h>

#include <string>
#include <vector>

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

// Runs the main loop until no events are pending (exposes drawn).
void run_pending_events();

// Writes the drawable's rectangle to a PNG for looking at a failure.
void save_png(GdkDrawable* drawable, int width, int height, const std::string& path);

#endif
