// SPDX-License-Identifier: LGPL-2.1-or-later
// draw_layout: which labels take the engine's text looks, and which layouts
// reach the stock drawing untouched.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dispatch_test.h"
#include "gtk_test.h"
#include "stock_spy.h"
#include "theme_module.h"
#include "trace.h"
#include "vernisk/markers.h"

namespace {

// The value only has to be non-NULL: GObject treats storing NULL under a key as removing it, so a
// 0 here would leave the widget unmarked.
void mark(GtkWidget* widget, const char* key) { g_object_set_data(G_OBJECT(widget), key, GINT_TO_POINTER(1)); }

// Puts a label in container and returns the label. The marked-label painter
// gets both allocations, which traces print as "label" and "button".
GtkWidget* label_in(GtkWidget* container) {
  GtkWidget* label = gtk_label_new("Text");
  gtk_container_add(GTK_CONTAINER(container), label);
  // The allocations are written straight into the structs because these widgets are not shown, so
  // no layout pass supplies them. The numbers only need to be recognisable in a trace.
  container->allocation = GtkAllocation{301, 302, 80, 30};
  label->allocation = GtkAllocation{305, 306, 70, 20};
  // Names are registered by origin alone, without the size, so the two origins must differ:
  // 301,302 is the container and 305,306 the label. The first name is "button" even when the
  // container is a box or a frame.
  name_rect(301, 302, "button");
  name_rect(305, 306, "label");
  return label;
}

// Returns the label, not the button, because draw_layout is handed the label. Callers reach the
// button as the label's toplevel ancestor. An empty list gives an unmarked button.
GtkWidget* label_in_button(std::initializer_list<const char*> markers) {
  GtkWidget* button = gtk_button_new();
  for (const char* key : markers) mark(button, key);
  return label_in(button);
}

// One row of the table below. The widget is built by a function because the table is set up before
// main runs, while GTK widgets can only be made once the test is running.
struct Case {
  const char* name;
  // Builds the widget handed to draw_layout; its toplevel ancestor (or the
  // widget itself) is kept alive by the fixture.
  std::function<GtkWidget*()> widget;
  // Passed to draw_layout as it stands, and also quoted into the expected line when the stock
  // method is to be called.
  const char* detail;
  // The one line traced: a painter or the stock method ("%P" is the
  // label painters' part and text, "%S" the stock call).
  const char* expected;
};

// These are the arguments draw() passes, as a trace prints them: 2 is GTK_STATE_PRELIGHT, 0 is
// FALSE for use_text, and 5,6 is the position. Change draw() and this text together, or the rows
// that expect a label painter fail.
const char kPlain[] = "style,win,2,0,area,5,6,layout";

const Case kCases[] = {
    {"check button", [] { return label_in(gtk_check_button_new()); }, "label", "paint_check_label(%P)"},
    {"radio button", [] { return label_in(gtk_radio_button_new(nullptr)); }, "label", "paint_check_label(%P)"},
    {"check button marked as a pill",
     [] {
       // GtkCheckButton is itself a GtkButton, and here it carries two markers that would give a
       // plain button a pill look. The check label painter is still expected, so the kind of
       // button has to be decided before the markers are read.
       GtkWidget* check = gtk_check_button_new();
       mark(check, VERNISK_ROUND_BLUE_BUTTON);
       mark(check, VERNISK_TSR_GREEN_BUTTON);
       return label_in(check);
     },
     "label", "paint_check_label(%P)"},
    {"toggle button", [] { return label_in(gtk_toggle_button_new()); }, "label", "paint_plain_label(%P)"},
    {"plain button", [] { return label_in_button({}); }, "label", "paint_plain_label(%P)"},
    {"round grey", [] { return label_in_button({VERNISK_ROUND_GREY_BUTTON}); }, "label",
     "paint_marked_label(round_grey,label in button,%P)"},
    {"round blue", [] { return label_in_button({VERNISK_ROUND_BLUE_BUTTON}); }, "label",
     "paint_marked_label(round_blue,label in button,%P)"},
    {"tsr green", [] { return label_in_button({VERNISK_TSR_GREEN_BUTTON}); }, "label",
     "paint_marked_label(green,label in button,%P)"},
    {"tsr grey", [] { return label_in_button({VERNISK_TSR_GREY_BUTTON}); }, "label",
     "paint_marked_label(grey,label in button,%P)"},
    {"tsr orange", [] { return label_in_button({VERNISK_TSR_ORANGE_BUTTON}); }, "label",
     "paint_marked_label(orange,label in button,%P)"},
    {"round grey wins over tsr green",
     [] {
       // Both keys are present on one button and a single painter line is expected, so the markers
       // are ranked: round_grey comes before green.
       return label_in_button({VERNISK_TSR_GREEN_BUTTON, VERNISK_ROUND_GREY_BUTTON});
     },
     "label", "paint_marked_label(round_grey,label in button,%P)"},
    {"round blue wins over the tsr looks",
     [] {
       return label_in_button({VERNISK_TSR_ORANGE_BUTTON, VERNISK_TSR_GREY_BUTTON, VERNISK_ROUND_BLUE_BUTTON});
     },
     "label", "paint_marked_label(round_blue,label in button,%P)"},
    {"tsr grey wins over tsr orange",
     [] {
       return label_in_button({VERNISK_TSR_ORANGE_BUTTON, VERNISK_TSR_GREY_BUTTON});
     },
     "label", "paint_marked_label(grey,label in button,%P)"},
    {"marker on the label, not the button",
     [] {
       // The button has no marker here, so the plain painter shows that markers are read from the
       // button and one on the label counts for nothing.
       GtkWidget* label = label_in_button({});
       mark(label, VERNISK_ROUND_GREY_BUTTON);
       return label;
     },
     "label", "paint_plain_label(%P)"},
    {"label in a box in a marked button",
     [] {
       // The label's parent is the box and the marked button is one level further up. The stock
       // call is expected, so only a button that directly holds the label gives it a look.
       GtkWidget* button = gtk_button_new();
       mark(button, VERNISK_ROUND_GREY_BUTTON);
       GtkWidget* box = gtk_hbox_new(FALSE, 0);
       gtk_container_add(GTK_CONTAINER(button), box);
       return label_in(box);
     },
     "label", "%S"},
    {"label in a frame", [] { return label_in(gtk_frame_new(nullptr)); }, "label", "%S"},
    {"label in a menu item", [] { return gtk_bin_get_child(GTK_BIN(gtk_menu_item_new_with_label("Item"))); }, "label",
     "%S"},
    {"parent-less label", [] { return gtk_label_new("Text"); }, "label", "%S"},
    {"NULL widget", [] { return static_cast<GtkWidget*>(nullptr); }, "label", "%S"},
    {"button label, another detail", [] { return label_in_button({VERNISK_ROUND_BLUE_BUTTON}); }, "cellrenderertext",
     "%S"},
    {"check label, detail in capitals", [] { return label_in(gtk_check_button_new()); }, "Label", "%S"},
    {"button label, empty detail", [] { return label_in_button({}); }, "", "%S"},
};

// Fills in a row's placeholder. For example, "paint_check_label(%P)" becomes
// "paint_check_label(style,win,2,0,area,5,6,layout)", and "%S" becomes the whole stock call.
std::string expected_line(const Case& c, bool has_widget) {
  std::string out = c.expected;
  const auto replace = [&out](const std::string& key, const std::string& value) {
    const auto at = out.find(key);
    // Replaces the first occurrence only, which is enough because no row repeats a placeholder. A
    // key that is absent leaves the text as it is.
    if (at != std::string::npos) out.replace(at, key.size(), value);
  };
  replace("%P", kPlain);
  // Unlike the label painters' lines, the stock line also shows the widget and the detail, between
  // the area and the position, so it proves that both were passed on unchanged.
  replace("%S", "stock_draw_layout(style,win,2,0,area," + std::string(has_widget ? "label" : "NULL") + "," +
                    quoted(c.detail) + ",5,6,layout)");
  return out;
}

struct LayoutDispatch : DispatchTest {
  void SetUp() override {
    DispatchTest::SetUp();
    area = {0, 0, 50, 20};
    layout = gtk_widget_create_pango_layout(toplevel, "Text");
    name_pointer(layout, "layout");
  }
  void TearDown() override {
    g_object_unref(layout);
    DispatchTest::TearDown();
  }
  // Everything but the widget and the detail is fixed, so those two alone decide the outcome
  // between calls.
  void draw(GtkWidget* widget, const char* detail) {
    theme_style_class()->draw_layout(style, window, GTK_STATE_PRELIGHT, FALSE, &area, widget, detail, 5, 6, layout);
  }
  PangoLayout* layout = nullptr;
};

TEST_F(LayoutDispatch, LabelsOfButtonsTakeTheirLooksEverythingElseGoesToStock) {
  StockSpy spy;
  LogCapture log;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    GtkWidget* widget = c.widget();
    GtkWidget* keep = widget != nullptr ? gtk_widget_get_toplevel(widget) : nullptr;
    // A new widget has a floating reference. Sinking it on the topmost widget makes the test an
    // owner, and the label lives on as part of that tree. A label without a parent is its own
    // toplevel.
    if (keep != nullptr) g_object_ref_sink(keep);
    name_pointer(widget, "label");
    // Discards whatever building the widget may have traced, so that the comparison sees the draw
    // call alone.
    take_trace();
    draw(widget, c.detail);
    // Comparing with a list of one line also catches a label that is drawn twice, once by a
    // painter and once by the stock method.
    EXPECT_EQ(take_trace(), std::vector<std::string>{expected_line(c, widget != nullptr)});
    if (keep != nullptr) {
      gtk_widget_destroy(keep);
      g_object_unref(keep);
    }
  }
  EXPECT_TRUE(log.messages().empty());
}

TEST_F(LayoutDispatch, NullDetailDrawsNothingAndPassesNothingOn) {
  StockSpy spy;
  LogCapture log;
  GtkWidget* label = label_in_button({VERNISK_ROUND_GREY_BUTTON});
  GtkWidget* button = gtk_widget_get_toplevel(label);
  g_object_ref_sink(button);
  take_trace();
  // With the detail "label" this marked button would get the round_grey painter, so the empty
  // trace is due to the NULL detail alone.
  draw(label, nullptr);
  draw(nullptr, nullptr);
  // Window, area, widget and layout are NULL as well, so the detail has to be checked before any
  // of them is used.
  theme_style_class()->draw_layout(style, nullptr, GTK_STATE_NORMAL, FALSE, nullptr, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_TRUE(take_trace().empty());
  EXPECT_TRUE(log.messages().empty());
  gtk_widget_destroy(button);
  g_object_unref(button);
}

}  // namespace

// Labels outside the buttons and the text of tree and list cells keep the
// stock look, but where GDK would draw them on a window in colours the
// engine's text object draws alike, embossed too when insensitive, the text
// object draws them instead; what GDK draws differently (insensitive text
// with colours of its own, which GtkStyle stipples; an error underline) or
// draws as cheaply (a pixmap) stays with the stock method.
TEST_F(LayoutDispatch, OtherLabelsAndCellsGdkDrawsAlikeTakeTheTextObject) {
  StockSpy spy;
  LogCapture log;
  // Attaching gives the style its GCs for this window. It may return a different object from the
  // one passed in, so the result is named again for the traces.
  GtkStyle* attached = gtk_style_attach(style, window);
  name_pointer(attached, "style");
  GtkWidget* frame = gtk_frame_new(nullptr);
  g_object_ref_sink(frame);
  GtkWidget* label = label_in(frame);
  name_pointer(label, "label");
  const auto attributed_with = [this](const char* name, std::initializer_list<PangoAttribute*> list) {
    PangoLayout* made = gtk_widget_create_pango_layout(toplevel, "Text");
    PangoAttrList* attrs = pango_attr_list_new();
    // The list takes ownership of the inserted attribute, so it is not freed here. A new attribute
    // covers the whole text unless its range is set.
    for (PangoAttribute* attr : list) pango_attr_list_insert(attrs, attr);
    pango_layout_set_attributes(made, attrs);
    // The layout holds its own reference to the list. The layout itself belongs to the caller and
    // is released at the end of the test.
    pango_attr_list_unref(attrs);
    name_pointer(made, name);
    return made;
  };
  PangoLayout* underlined = attributed_with("underlined", {pango_attr_underline_new(PANGO_UNDERLINE_SINGLE)});
  PangoLayout* bold = attributed_with("bold", {pango_attr_weight_new(PANGO_WEIGHT_BOLD)});
  PangoLayout* coloured = attributed_with("coloured", {pango_attr_foreground_new(0xffff, 0, 0)});
  PangoLayout* wavy = attributed_with("wavy", {pango_attr_underline_new(PANGO_UNDERLINE_ERROR)});
  GdkPixmap* pixmap = gdk_pixmap_new(window, 8, 8, -1);
  name_pointer(pixmap, "pixmap");
  // In the expected lines the first number is the state (0 normal, 3 selected, 4 insensitive) and
  // the second is use_text. Compare rows that differ in one field: underlined text goes to
  // paint_label when normal but to stock when insensitive, while bold text goes to paint_label in
  // both states.
  struct {
    GdkDrawable* drawable;
    GtkStateType state;
    gboolean use_text;
    PangoLayout* layout;
    const char* detail;
    std::string expected;
  } cases[] = {
      {window, GTK_STATE_NORMAL, FALSE, layout, "label", "paint_label(style,win,0,0,area,5,6,layout)"},
      {window, GTK_STATE_SELECTED, TRUE, layout, "label", "paint_label(style,win,3,1,area,5,6,layout)"},
      {window, GTK_STATE_INSENSITIVE, FALSE, layout, "label", "paint_label(style,win,4,0,area,5,6,layout)"},
      {window, GTK_STATE_NORMAL, FALSE, underlined, "label", "paint_label(style,win,0,0,area,5,6,underlined)"},
      {window, GTK_STATE_NORMAL, FALSE, coloured, "label", "paint_label(style,win,0,0,area,5,6,coloured)"},
      {window, GTK_STATE_INSENSITIVE, FALSE, bold, "label", "paint_label(style,win,4,0,area,5,6,bold)"},
      {window, GTK_STATE_SELECTED, TRUE, bold, "cellrenderertext", "paint_label(style,win,3,1,area,5,6,bold)"},
      {window, GTK_STATE_INSENSITIVE, TRUE, bold, "cellrenderertext", "paint_label(style,win,4,1,area,5,6,bold)"},
      {window, GTK_STATE_INSENSITIVE, FALSE, coloured, "label",
       "stock_draw_layout(style,win,4,0,area,label,\"label\",5,6,coloured)"},
      {window, GTK_STATE_INSENSITIVE, TRUE, underlined, "cellrenderertext",
       "stock_draw_layout(style,win,4,1,area,label,\"cellrenderertext\",5,6,underlined)"},
      {window, GTK_STATE_NORMAL, FALSE, wavy, "label",
       "stock_draw_layout(style,win,0,0,area,label,\"label\",5,6,wavy)"},
      {window, GTK_STATE_NORMAL, FALSE, layout, "entry",
       "stock_draw_layout(style,win,0,0,area,label,\"entry\",5,6,layout)"},
      {pixmap, GTK_STATE_NORMAL, FALSE, layout, "label",
       "stock_draw_layout(style,pixmap,0,0,area,label,\"label\",5,6,layout)"},
      {pixmap, GTK_STATE_NORMAL, TRUE, bold, "cellrenderertext",
       "stock_draw_layout(style,pixmap,0,1,area,label,\"cellrenderertext\",5,6,bold)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    take_trace();
    // Calls the class method directly because draw() fixes the style, drawable, state and layout
    // that vary here.
    theme_style_class()->draw_layout(attached, c.drawable, c.state, c.use_text, &area, label, c.detail, 5, 6, c.layout);
    EXPECT_EQ(take_trace(), std::vector<std::string>{c.expected});
  }
  // A style not attached to a window has no GCs to take a colour from.
  GtkStyle* loose = gtk_style_copy(attached);
  // The copy has the same colours but is not attached. The call below otherwise repeats the first
  // row, so the change from paint_label to the stock method comes from the style alone. Its own
  // name shows that this style was passed on.
  name_pointer(loose, "loose");
  take_trace();
  theme_style_class()->draw_layout(loose, window, GTK_STATE_NORMAL, FALSE, &area, label, "label", 5, 6, layout);
  EXPECT_EQ(take_trace(), std::vector<std::string>{"stock_draw_layout(loose,win,0,0,area,label,\"label\",5,6,layout)"});
  g_object_unref(loose);
  EXPECT_TRUE(log.messages().empty());
  g_object_unref(pixmap);
  for (PangoLayout* made : {underlined, bold, coloured, wavy}) g_object_unref(made);
  gtk_widget_destroy(frame);
  g_object_unref(frame);
  // Balances the attach at the top of the test, once nothing draws with the style any more.
  gtk_style_detach(attached);
}
