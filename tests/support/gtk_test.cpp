// SPDX-License-Identifier: LGPL-2.1-or-later
#include "gtk_test.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "trace.h"

namespace {
// Backs the GTK tests with three kinds of help: catching log messages, building and reading back
// what is drawn, and a fixture window. A log message reaches LogCapture through GLib's default
// handler or its structured writer; both end in one handler that adds it to the innermost capture,
// found through a static pointer. Drawables are filled and read as 0xRRGGBB numbers, so painted
// and expected colours compare directly. A MagentaWindow test places its widgets with put() first,
// then calls show() before reading pixels.
const char* level_name(GLogLevelFlags level) {
  // The mask drops the fatal and recursion flags, so a critical message made fatal is still named
  // CRITICAL.
  switch (level & G_LOG_LEVEL_MASK) {
    case G_LOG_LEVEL_ERROR: return "ERROR";
    case G_LOG_LEVEL_CRITICAL: return "CRITICAL";
    case G_LOG_LEVEL_WARNING: return "WARNING";
    case G_LOG_LEVEL_MESSAGE: return "MESSAGE";
    case G_LOG_LEVEL_INFO: return "INFO";
    default: return "DEBUG";
  }
}
}  // namespace

LogCapture* LogCapture::current_ = nullptr;

LogCapture::LogCapture() : previous_(current_) {
  // GLib accepts a writer function only once per process, so the static installs it with the first
  // capture and it stays; without a capture in scope it passes messages on.
  static const bool writer_installed = (g_log_set_writer_func(writer, nullptr, nullptr), true);
  (void)writer_installed;
  current_ = this;
  old_handler_ = g_log_set_default_handler(handler, this);
  old_data_ = nullptr;
}

LogCapture::~LogCapture() {
  // Captures must end in the reverse order of their making: each puts back the handler and the
  // current capture it found.
  g_log_set_default_handler(old_handler_, old_data_);
  current_ = previous_;
}

GLogWriterOutput LogCapture::writer(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
  if (current_ == nullptr) return g_log_writer_default(level, fields, count, nullptr);
  const char* domain = nullptr;
  std::string message;
  // A negative length marks a nul-terminated value; otherwise the length says how many bytes of
  // the message to copy.
  for (gsize i = 0; i < count; ++i) {
    const char* value = static_cast<const char*>(fields[i].value);
    if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0)
      domain = value;
    else if (std::strcmp(fields[i].key, "MESSAGE") == 0)
      message = fields[i].length < 0 ? std::string(value) : std::string(value, fields[i].length);
  }
  handler(domain, level, message.c_str(), current_);
  return G_LOG_WRITER_HANDLED;
}

std::vector<std::string> LogCapture::take() {
  std::vector<std::string> out;
  out.swap(messages_);
  return out;
}

void LogCapture::handler(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer self) {
  // Debug and info messages are dropped here; coming through the writer they still count as
  // handled, so they are not printed either.
  if ((level & G_LOG_LEVEL_MASK) == G_LOG_LEVEL_DEBUG || (level & G_LOG_LEVEL_MASK) == G_LOG_LEVEL_INFO) return;
  // Nested captures restore the outer handler without its data: the
  // innermost capture in scope takes the message.
  LogCapture* capture = current_ != nullptr ? current_ : static_cast<LogCapture*>(self);
  if (capture == nullptr) return;
  capture->messages_.push_back(std::string(level_name(level)) + " " + (domain != nullptr ? domain : "-") + ": " +
                               message);
}

std::string assertion_line(const char* source, int line, const char* expression) {
  char buffer[512];
  // Has the form handler() gives a critical message with a null domain, so it can be compared with
  // a captured one. The buffer holds 511 characters at most.
  std::snprintf(buffer, sizeof buffer, "CRITICAL -: file %s: line %d: assertion `%s' failed", source, line, expression);
  return buffer;
}

GtkWidget* new_window(int width, int height) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), width, height);
  gtk_widget_show(window);
  run_pending_events();
  return window;
}

GdkPixmap* new_pixmap(GtkWidget* realized, int width, int height, unsigned colour) {
  // Depth -1 takes the window's own depth, which is why the widget must be realized already.
  GdkPixmap* pixmap = gdk_pixmap_new(realized->window, width, height, -1);
  fill_drawable(pixmap, colour);
  return pixmap;
}

void fill_drawable(GdkDrawable* drawable, unsigned colour) {
  cairo_t* cr = gdk_cairo_create(drawable);
  cairo_set_source_rgb(cr, ((colour >> 16) & 0xff) / 255.0, ((colour >> 8) & 0xff) / 255.0, (colour & 0xff) / 255.0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
}

unsigned pixel_at(GdkDrawable* drawable, int x, int y) {
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_drawable(nullptr, drawable, nullptr, x, y, 0, 0, 1, 1);
  // The value has bits above the low 24, so a failed read equals no real colour.
  if (pixbuf == nullptr) return 0xdeadbeef;
  const guchar* p = gdk_pixbuf_get_pixels(pixbuf);
  const unsigned value = (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2];
  g_object_unref(pixbuf);
  return value;
}

std::vector<unsigned> pixels_in(GdkDrawable* drawable, int x, int y, int width, int height) {
  std::vector<unsigned> pixels;
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_drawable(nullptr, drawable, nullptr, x, y, 0, 0, width, height);
  if (pixbuf == nullptr) return pixels;
  const int stride = gdk_pixbuf_get_rowstride(pixbuf), channels = gdk_pixbuf_get_n_channels(pixbuf);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      // Rows can be padded: three pixels of 3 channels fill 9 bytes, yet the next row may start at
      // byte 12. Hence the stride, not width times channels.
      const guchar* p = gdk_pixbuf_get_pixels(pixbuf) + row * stride + column * channels;
      pixels.push_back((unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2]);
    }
  g_object_unref(pixbuf);
  return pixels;
}

GtkWidget* new_tree_view(GtkTreeModel* model) {
  const int model_columns = gtk_tree_model_get_n_columns(model);
  GtkWidget* view = gtk_tree_view_new_with_model(model);
  // The view holds its own reference by now; this drops the caller's, leaving the model to live as
  // long as the view needs it.
  g_object_unref(model);
  for (int c = 0; c < 3; ++c) {
    GtkTreeViewColumn* column = gtk_tree_view_column_new();
    GtkCellRenderer* text = gtk_cell_renderer_text_new();
    gtk_tree_view_column_pack_start(column, text, TRUE);
    // With a one-column model, the second and third columns get a renderer but no text.
    if (c < model_columns) gtk_tree_view_column_add_attribute(column, text, "text", c);
    gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(column, 100);
    gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
  }
  return view;
}

void save_png(GdkDrawable* drawable, int width, int height, const std::string& path) {
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_drawable(nullptr, drawable, nullptr, 0, 0, 0, 0, width, height);
  if (pixbuf == nullptr) return;
  gdk_pixbuf_save(pixbuf, path.c_str(), "png", nullptr, nullptr);
  g_object_unref(pixbuf);
}

unsigned rgb(int r, int g, int b) { return (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b); }

int channel_distance(unsigned a, unsigned b) {
  int most = 0;
  for (int shift : {16, 8, 0}) {
    // Subtracts as signed ints, since unsigned ones would wrap. For 0x102030 and 0x0f2533 the
    // differences are 1, -5 and -3, giving 5.
    const int d = int((a >> shift) & 0xff) - int((b >> shift) & 0xff);
    most = std::max(most, d < 0 ? -d : d);
  }
  return most;
}

void set_focus(GtkWidget* widget, bool focused) {
  if (focused)
    gtk_widget_grab_focus(widget);
  else
    gtk_window_set_focus(GTK_WINDOW(gtk_widget_get_toplevel(widget)), nullptr);
  // Asks for the focus widget within its toplevel, which does not depend on the window having the
  // X focus.
  ASSERT_EQ(gtk_widget_is_focus(widget), focused);
}

void MagentaWindow::SetUp() {
  toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  // The first field is the pixel value; the 16-bit red, green and blue follow.
  const GdkColor magenta{0, 0xffff, 0, 0xffff};
  gtk_widget_modify_bg(toplevel, GTK_STATE_NORMAL, &magenta);
  gtk_window_set_default_size(GTK_WINDOW(toplevel), width_, height_);
  fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(toplevel), fixed);
}

void MagentaWindow::TearDown() {
  // The window is null when the test failed before show(). Saving has to come before the destroy.
  if (HasFailure() && toplevel->window != nullptr)
    save_png(toplevel->window, width_, height_,
             std::string("engine_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
  gtk_widget_destroy(toplevel);
}

GtkWidget* MagentaWindow::put(GtkWidget* widget, int x, int y, int width, int height) {
  gtk_widget_set_size_request(widget, width, height);
  gtk_fixed_put(GTK_FIXED(fixed), widget, x, y);
  return widget;
}

void MagentaWindow::show() {
  gtk_widget_show_all(toplevel);
  run_pending_events();
  // Fails the test if another theme's style is in use. The assertion leaves only this function, so
  // the caller runs on.
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(gtk_widget_get_style(fixed)), "ThemeStyle");
}

// The layout's text and its attributes, sorted, as
// "text|fg=#rrggbb|font=...|underline"; an attribute that does not span the
// whole text carries its byte range ("|underline@0-1").
std::string layout_summary(PangoLayout* layout) {
  std::string text = pango_layout_get_text(layout);
  PangoAttrList* attrs = pango_layout_get_attributes(layout);
  if (attrs == nullptr) return text;
  std::vector<std::string> parts;
  // The list and its attributes are copies owned here, so each attribute is destroyed in the loop
  // and the list freed after it.
  GSList* list = pango_attr_list_get_attributes(attrs);
  for (GSList* l = list; l != nullptr; l = l->next) {
    auto* attr = static_cast<PangoAttribute*>(l->data);
    std::string part;
    if (attr->klass->type == PANGO_ATTR_FOREGROUND) {
      const PangoColor& c = reinterpret_cast<PangoAttrColor*>(attr)->color;
      part = fmt("|fg=#%02x%02x%02x", c.red >> 8, c.green >> 8, c.blue >> 8);
    } else if (attr->klass->type == PANGO_ATTR_FONT_DESC) {
      gchar* font = pango_font_description_to_string(reinterpret_cast<PangoAttrFontDesc*>(attr)->desc);
      part = std::string("|font=") + font;
      g_free(font);
    } else if (attr->klass->type == PANGO_ATTR_UNDERLINE) {
      part = "|underline";
    } else {
      part = fmt("|attr%d", int(attr->klass->type));
    }
    // An end index at or past the text's length counts as reaching its end. An underline on the
    // first byte of "File" gives "File|underline@0-1".
    if (attr->start_index != 0 || attr->end_index < text.size())
      part += fmt("@%u-%u", attr->start_index, attr->end_index);
    parts.push_back(part);
    pango_attribute_destroy(attr);
  }
  g_slist_free(list);
  // Sorting makes the summary independent of the order attributes were added. The parts join the
  // text only now because the range check above needs its original length.
  std::sort(parts.begin(), parts.end());
  for (const std::string& part : parts) text += part;
  return text;
}
