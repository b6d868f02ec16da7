// SPDX-License-Identifier: LGPL-2.1-or-later
// Button labels drawn by the real module: the text looks on pixmaps through
// gtk_paint_layout, the markup a real expose leaves on a label, and the font
// descriptions taken from a real translation of the message catalogue.
#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "gtk_test.h"
#include "vernisk/markers.h"

namespace {

constexpr int kWidth = 320, kHeight = 120;

// The bounding box of every pixel that differs from the background.
struct InkBox {
  int count = 0, left = kWidth, right = -1, top = kHeight, bottom = -1;
  int centre_x() const { return (left + right + 1) / 2; }
};
InkBox ink_box(GdkDrawable* drawable, unsigned background) {
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_drawable(nullptr, drawable, nullptr, 0, 0, 0, 0, kWidth, kHeight);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf), channels = gdk_pixbuf_get_n_channels(pixbuf);
  const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  InkBox box;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const guchar* p = pixels + y * stride + x * channels;
      if (((unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2]) == background) continue;
      ++box.count;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
    }
  g_object_unref(pixbuf);
  return box;
}

// The font description a layout's attributes carry, or "".
std::string markup_font(PangoLayout* layout) {
  PangoAttrList* attrs = pango_layout_get_attributes(layout);
  if (attrs == nullptr) return "";
  std::string out;
  PangoAttrIterator* it = pango_attr_list_get_iterator(attrs);
  if (auto* attr = reinterpret_cast<PangoAttrFontDesc*>(pango_attr_iterator_get(it, PANGO_ATTR_FONT_DESC))) {
    gchar* text = pango_font_description_to_string(attr->desc);
    out = text;
    g_free(text);
  }
  pango_attr_iterator_destroy(it);
  return out;
}

// The foreground colour a layout's attributes carry as 0xRRGGBB, or -1.
long markup_colour(PangoLayout* layout) {
  PangoAttrList* attrs = pango_layout_get_attributes(layout);
  if (attrs == nullptr) return -1;
  long out = -1;
  PangoAttrIterator* it = pango_attr_list_get_iterator(attrs);
  if (auto* attr = reinterpret_cast<PangoAttrColor*>(pango_attr_iterator_get(it, PANGO_ATTR_FOREGROUND)))
    out = (long(attr->color.red >> 8) << 16) | (long(attr->color.green >> 8) << 8) | long(attr->color.blue >> 8);
  pango_attr_iterator_destroy(it);
  return out;
}

// The ink width of text in a font description, as the toolkit lays it out.
int ink_width(GtkWidget* widget, const char* text, const char* font) {
  PangoLayout* layout = gtk_widget_create_pango_layout(widget, text);
  PangoFontDescription* desc = pango_font_description_from_string(font);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout, &ink, nullptr);
  g_object_unref(layout);
  return ink.width;
}

// A window with one button of a fixed size at (20, 30), holding a label.
struct ButtonLabel : ::testing::Test {
  void SetUp() override {
    toplevel = new_window(kWidth, kHeight);
    fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(toplevel), fixed);
    gtk_widget_show(fixed);
    pixmap = new_pixmap(toplevel, kWidth, kHeight, 0x000000);
  }
  void TearDown() override {
    g_object_unref(pixmap);
    gtk_widget_destroy(toplevel);
  }
  // A button (or check button when check is set) with the marker and label
  // text given, laid out and exposed in the window; returns the label.
  GtkWidget* add_button(const char* marker, const char* text, int width = 160, int height = 30, bool check = false) {
    if (button != nullptr) gtk_widget_destroy(button);
    button = check ? gtk_check_button_new_with_label(text) : gtk_button_new_with_label(text);
    if (marker != nullptr) g_object_set_data(G_OBJECT(button), marker, GINT_TO_POINTER(1));
    gtk_widget_set_size_request(button, width, height);
    gtk_fixed_put(GTK_FIXED(fixed), button, 20, 30);
    gtk_widget_show(button);
    run_pending_events();
    return gtk_bin_get_child(GTK_BIN(button));
  }
  // Draws the label through the engine onto the pixmap, cleared to
  // background first, at the label's own position.
  void paint(GtkWidget* label, GtkStateType state, unsigned background) {
    fill_drawable(pixmap, background);
    gtk_paint_layout(gtk_widget_get_style(label), pixmap, state, FALSE, nullptr, label, "label", label->allocation.x,
                     label->allocation.y, gtk_label_get_layout(GTK_LABEL(label)));
  }
  GtkWidget* toplevel = nullptr;
  GtkWidget* fixed = nullptr;
  GtkWidget* button = nullptr;
  GdkPixmap* pixmap = nullptr;
};

TEST_F(ButtonLabel, AnExposedColouredButtonsLabelCarriesItsMarkup) {
  LogCapture log;
  GtkWidget* label = add_button(VERNISK_TSR_ORANGE_BUTTON, "Save & Quit");
  gtk_widget_queue_draw(toplevel);
  run_pending_events();
  PangoLayout* layout = gtk_label_get_layout(GTK_LABEL(label));
  EXPECT_STREQ(pango_layout_get_text(layout), "Save & Quit");
  EXPECT_EQ(markup_colour(layout), 0x724301);
  EXPECT_EQ(markup_font(layout), "Arial Bold 12px");
  EXPECT_TRUE(log.messages().empty()) << log.messages()[0];
}

// A host may give a marked button a label of bytes that are no UTF-8: GTK
// warns once when the label takes them, and the engine's painters, which
// set the text again, draw it with replacement characters and say nothing.
TEST_F(ButtonLabel, LabelsOfInvalidUtf8AreDrawnWithoutAMessage) {
  for (const char* marker : {VERNISK_ROUND_BLUE_BUTTON, VERNISK_TSR_GREEN_BUTTON}) {
    SCOPED_TRACE(marker);
    GtkWidget* label = [&] {
      LogCapture quiet;  // GTK's own warning as the label takes the bytes
      GtkWidget* made = add_button(marker, "");
      gtk_label_set_text(GTK_LABEL(made), "bad \xff\xfe bytes");
      run_pending_events();
      return made;
    }();
    LogCapture log;
    paint(label, GTK_STATE_NORMAL, 0x000000);
    paint(label, GTK_STATE_PRELIGHT, 0x000000);
    EXPECT_TRUE(log.messages().empty()) << log.messages()[0];
  }
}

TEST_F(ButtonLabel, LabelsTakeTheirButtonsTextLookInEveryState) {
  const struct {
    const char* name;
    const char* marker;
    bool check;
    GtkStateType state;
    long colour;  // the markup's colour, -1 for no markup
    unsigned background;
  } cases[] = {
      {"plain button", nullptr, false, GTK_STATE_PRELIGHT, -1, 0xffffff},
      {"check button marked as a pill", VERNISK_ROUND_BLUE_BUTTON, true, GTK_STATE_ACTIVE, -1, 0xffffff},
      {"green", VERNISK_TSR_GREEN_BUTTON, false, GTK_STATE_NORMAL, 0x1b5d07, 0xffffff},
      {"grey prelight", VERNISK_TSR_GREY_BUTTON, false, GTK_STATE_PRELIGHT, 0x000000, 0xffffff},
      {"orange active", VERNISK_TSR_ORANGE_BUTTON, false, GTK_STATE_ACTIVE, 0x5b3501, 0xffffff},
      {"orange insensitive", VERNISK_TSR_ORANGE_BUTTON, false, GTK_STATE_INSENSITIVE, 0xb7b7b7, 0x000000},
      // No colour of its own when selected: the layout is drawn as it is,
      // with the markup a previous state left on it and no warning.
      {"grey selected", VERNISK_TSR_GREY_BUTTON, false, GTK_STATE_SELECTED, 0x363636, 0x808080},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    GtkWidget* label = add_button(c.marker, "Apply", 160, 30, c.check);
    paint(label, GTK_STATE_NORMAL, c.background);  // as the button's first expose
    paint(label, c.state, c.background);
    PangoLayout* layout = gtk_label_get_layout(GTK_LABEL(label));
    EXPECT_EQ(markup_colour(layout), c.colour);
    const InkBox box = ink_box(pixmap, c.background);
    EXPECT_GT(box.count, 30);
    // The text stays where the label put it (the markup painters draw at the
    // call's position).
    EXPECT_GE(box.left, label->allocation.x);
    EXPECT_LE(box.right, label->allocation.x + label->allocation.width);
    EXPECT_TRUE(log.messages().empty()) << log.messages()[0];
  }
}

TEST_F(ButtonLabel, PillLabelsAreCentredAndKeptInsideTheirButton) {
  const struct {
    const char* marker;
    const char* text;
    int width, height;
    unsigned background;
  } cases[] = {
      {VERNISK_ROUND_BLUE_BUTTON, "Save & Quit", 160, 30, 0x000000},
      {VERNISK_ROUND_GREY_BUTTON, "a < b", 160, 30, 0xffffff},
      {VERNISK_ROUND_GREY_BUTTON, "<b>bold</b> & more", 200, 28, 0xffffff},
      // Far wider than its button: ellipsized inside it.
      {VERNISK_ROUND_BLUE_BUTTON, "A very long label that is far wider than its small button", 90, 24, 0x000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    GtkWidget* label = add_button(c.marker, c.text, c.width, c.height);
    paint(label, GTK_STATE_NORMAL, c.background);
    const InkBox box = ink_box(pixmap, c.background);
    const GtkAllocation& b = button->allocation;
    ASSERT_GT(box.count, 30);
    EXPECT_GE(box.left, b.x);
    EXPECT_LE(box.right, b.x + b.width - 1);
    EXPECT_GE(box.top, b.y);
    EXPECT_LE(box.bottom, b.y + b.height - 1);
    EXPECT_NEAR(box.centre_x(), b.x + b.width / 2, 3);
    EXPECT_TRUE(log.messages().empty()) << log.messages()[0];
  }
}

// A translation of the catalogue, compiled at test time and bound for the
// engine's domain while in scope; the catalogue is unbound again after.
class Translation {
 public:
  Translation(const std::string& markup_font, const std::string& pill_family) {
    dir_ = g_dir_make_tmp("vernisk-po-XXXXXX", nullptr);
    const std::string messages = dir_ + "/xx/LC_MESSAGES";
    g_mkdir_with_parents(messages.c_str(), 0700);
    po_ = dir_ + "/TessarootUI.po";
    std::ofstream(po_) << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                       << "msgid \"Arial bold 12px\"\nmsgstr \"" << markup_font << "\"\n\n"
                       << "msgid \"Arial\"\nmsgstr \"" << pill_family << "\"\n";
    mo_ = messages + "/TessarootUI.mo";
    gchar* argv[] = {const_cast<gchar*>("msgfmt"), const_cast<gchar*>("-o"), const_cast<gchar*>(mo_.c_str()),
                     const_cast<gchar*>(po_.c_str()), nullptr};
    gint status = -1;
    GError* error = nullptr;
    ok_ = g_spawn_sync(nullptr, argv, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr, &status,
                       &error) &&
          g_spawn_check_wait_status(status, &error);
    if (error != nullptr) error_ = error->message, g_error_free(error);

    // gettext translates nothing in the plain C locale.
    saved_locale_ = setlocale(LC_MESSAGES, nullptr);
    if (setlocale(LC_MESSAGES, "C.UTF-8") == nullptr) ok_ = false, error_ = "no C.UTF-8 locale";
    setenv("LANGUAGE", "xx", 1);
    bindtextdomain("TessarootUI", dir_.c_str());
    bind_textdomain_codeset("TessarootUI", "UTF-8");
  }
  ~Translation() {
    unsetenv("LANGUAGE");
    setlocale(LC_MESSAGES, saved_locale_.c_str());
    bindtextdomain("TessarootUI", (dir_ + "/none").c_str());
    g_remove(mo_.c_str());
    g_remove(po_.c_str());
    g_rmdir((dir_ + "/xx/LC_MESSAGES").c_str());
    g_rmdir((dir_ + "/xx").c_str());
    g_rmdir(dir_.c_str());
  }
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  std::string dir_, po_, mo_, error_, saved_locale_;
  bool ok_ = false;
};

TEST_F(ButtonLabel, FontDescriptionsComeFromTheMessageCatalogue) {
  GtkWidget* label = add_button(VERNISK_TSR_GREEN_BUTTON, "Apply");
  const char* pill_text = "iiiiiiiiiiii";
  {
    Translation translation("DejaVu Serif Italic 15px", "Liberation Mono");
    ASSERT_TRUE(translation.ok()) << "msgfmt: " << translation.error();
    LogCapture log;

    paint(label, GTK_STATE_NORMAL, 0xffffff);
    EXPECT_EQ(markup_font(gtk_label_get_layout(GTK_LABEL(label))), "DejaVu Serif Italic 15px");

    // A label 20 pixels high gets the translated family at 14 pixels.
    label = add_button(VERNISK_ROUND_GREY_BUTTON, pill_text, 200, 30);
    label->allocation.height = 20;
    paint(label, GTK_STATE_NORMAL, 0xffffff);
    const int translated = ink_width(label, pill_text, "Liberation Mono 14px");
    const int untranslated = ink_width(label, pill_text, "Arial 14px");
    ASSERT_GT(translated - untranslated, 20);
    EXPECT_NEAR(ink_box(pixmap, 0xffffff).right - ink_box(pixmap, 0xffffff).left + 1, translated, 2);
    EXPECT_TRUE(log.messages().empty()) << log.messages()[0];
  }
  // Unbound again: the message ids stand for themselves.
  label = add_button(VERNISK_TSR_GREEN_BUTTON, "Apply");
  paint(label, GTK_STATE_NORMAL, 0xffffff);
  EXPECT_EQ(markup_font(gtk_label_get_layout(GTK_LABEL(label))), "Arial Bold 12px");
}

// Text outside the buttons, drawn by the real module in a real expose: each
// label and cell view beside its twin in GtkStyle's stock drawing, with the
// same colours and font. The text object takes what it draws as GDK does
// (plain, attributed, insensitive labels; the cells' attributed text), and
// the pixels must stay stock's, byte for byte.
TEST(TextOutsideButtons, IsDrawnWithStocksPixels) {
  constexpr int kHalf = 260, kRow = 34;
  const struct {
    const char* markup;
    bool sensitive;
    bool cell;
  } cases[] = {
      {"Plain text", true, false},
      {"Plain text", false, false},
      {"<b>Bold</b> and <u>underlined</u>, <span foreground='#b01010'>red</span>", true, false},
      {"<b>Bold</b> then <i>slanted</i>\nover two lines", false, false},
      {"<span foreground='#1030c0'>coloured</span> stays stippled", false, false},
      {"A cell's text", true, true},
      {"An <b>insensitive</b> cell", false, true},
      {"<s>struck</s> <span background='#e0e040'>marked</span>", true, true},
  };
  const int rows = int(std::size(cases));
  GtkWidget* toplevel = new_window(2 * kHalf, rows * kRow);
  GtkWidget* fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(toplevel), fixed);
  GtkStyle* stock = gtk_style_new();
  std::vector<std::pair<GtkWidget*, GtkWidget*>> twins;
  for (int i = 0; i < rows; ++i) {
    GtkWidget* pair[2];
    for (GtkWidget*& widget : pair) {
      if (cases[i].cell) {
        widget = gtk_cell_view_new_with_markup(cases[i].markup);
      } else {
        widget = gtk_label_new(nullptr);
        gtk_label_set_markup(GTK_LABEL(widget), cases[i].markup);
      }
      gtk_widget_set_sensitive(widget, cases[i].sensitive);
      gtk_widget_set_size_request(widget, kHalf - 20, kRow - 4);
    }
    gtk_fixed_put(GTK_FIXED(fixed), pair[0], 10, i * kRow + 2);
    gtk_fixed_put(GTK_FIXED(fixed), pair[1], kHalf + 10, i * kRow + 2);
    twins.emplace_back(pair[0], pair[1]);
  }
  // GtkStyle's own copy of the engine's style: its colours and font, drawn
  // by the stock methods.
  GtkStyle* themed = gtk_rc_get_style(twins[0].first);
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(themed), "ThemeStyle");
  GTK_STYLE_CLASS(g_type_class_peek(GTK_TYPE_STYLE))->copy(stock, themed);
  for (auto& [engine, plain] : twins) gtk_widget_set_style(plain, stock);
  gtk_widget_show_all(toplevel);
  run_pending_events();
  gdk_window_invalidate_rect(toplevel->window, nullptr, TRUE);
  gdk_window_process_updates(toplevel->window, TRUE);
  gdk_flush();
  const std::vector<unsigned> pixels = pixels_in(toplevel->window, 0, 0, 2 * kHalf, rows * kRow);
  for (int i = 0; i < rows; ++i) {
    SCOPED_TRACE(cases[i].markup);
    ASSERT_STREQ(G_OBJECT_TYPE_NAME(twins[i].first->style), "ThemeStyle");
    ASSERT_STREQ(G_OBJECT_TYPE_NAME(twins[i].second->style), "GtkStyle");
    int differing = 0, largest = 0, inked = 0;
    for (int y = i * kRow; y < (i + 1) * kRow; ++y)
      for (int x = 0; x < kHalf; ++x) {
        const unsigned ours = pixels[y * 2 * kHalf + x], theirs = pixels[y * 2 * kHalf + kHalf + x];
        differing += ours != theirs;
        largest = std::max(largest, channel_distance(ours, theirs));
        inked += theirs != pixels[i * kRow * 2 * kHalf + kHalf];
      }
    EXPECT_EQ(differing, 0) << "largest difference " << largest;
    EXPECT_GT(inked, 100);
  }
  if (HasFailure()) save_png(toplevel->window, 2 * kHalf, rows * kRow, "engine_text_outside_buttons.png");
  gtk_widget_destroy(toplevel);
  g_object_unref(stock);
}

}  // namespace
