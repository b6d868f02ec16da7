// SPDX-License-Identifier: LGPL-2.1-or-later
// draw_box's decisions: which painter a box goes to by detail, by the
// widget's or its parent's type and by button marker, which boxes draw
// nothing, the progress line on standard output, and the stock fallback.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dispatch_test.h"
#include "gtk_test.h"
#include "stock_spy.h"
#include "theme_module.h"
#include "trace.h"
#include "vernisk/markers.h"

namespace {

enum class Parent { kNone, kComboBox, kComboBoxEntry, kRtlComboBox, kTreeView, kCList, kBox };

// A marker and the value stored under it; nullptr stores a NULL value.
using Marker = std::pair<const char*, gpointer>;
const gpointer kSet = GINT_TO_POINTER(1);

struct Case {
  const char* widget;  // a fixture widget by its traced name
  Parent parent;
  std::vector<Marker> markers;
  const char* detail;
  GtkStateType state;
  const char* expected;  // the one traced call, "stock" for the fallback, "" for nothing at all
};

// Every case draws at x 10, y 20, width 30, height 40 with shadow OUT.
const char kStock[] = "stock_draw_box(style,win,%d,2,area,%s,\"%s\",10,20,30,40)";

// clang-format off
const Case kCases[] = {
    // The spin button's panel and arrow boxes, by detail alone.
    {"spin", Parent::kNone, {}, "spinbutton", GTK_STATE_PRELIGHT, "paint_spin_button_frame(win,10,20,30,40)"},
    {"spin", Parent::kNone, {}, "spinbutton_up", GTK_STATE_ACTIVE, "paint_spin_button_stepper(1,win,10,20,30,40,up)"},
    {"spin", Parent::kNone, {}, "spinbutton_down", GTK_STATE_INSENSITIVE,
     "paint_spin_button_stepper(4,win,10,20,30,40,down)"},
    {"vbar", Parent::kNone, {}, "spinbutton", GTK_STATE_NORMAL, "paint_spin_button_frame(win,10,20,30,40)"},
    // Right to left, the panel is on the entry's left: its frame and arrow
    // boxes mirror.
    {"rtl_spin", Parent::kNone, {}, "spinbutton", GTK_STATE_NORMAL, "paint_spin_button_frame(win,10,20,30,40,rtl)"},
    {"rtl_spin", Parent::kNone, {}, "spinbutton_up", GTK_STATE_NORMAL,
     "paint_spin_button_stepper(0,win,10,20,30,40,up,rtl)"},
    {"rtl_spin", Parent::kNone, {}, "spinbutton_down", GTK_STATE_NORMAL,
     "paint_spin_button_stepper(0,win,10,20,30,40,down,rtl)"},

    // Buttons: the parent first, whatever the markers.
    {"button", Parent::kComboBox, {{VERNISK_ROUND_BLUE_BUTTON, kSet}}, "button", GTK_STATE_ACTIVE,
     "paint_combo_box_button(win,1,10,20,30,40)"},
    {"button", Parent::kComboBoxEntry, {}, "button", GTK_STATE_NORMAL, "paint_combo_box_button(win,0,10,20,30,40)"},
    // The combo box lays out its button, so its direction counts.
    {"button", Parent::kRtlComboBox, {}, "button", GTK_STATE_NORMAL, "paint_combo_box_button(win,0,10,20,30,40,rtl)"},
    {"button", Parent::kTreeView, {{VERNISK_ROUND_GREY_BUTTON, kSet}}, "button", GTK_STATE_PRELIGHT,
     "paint_list_header_button(2,win,10,20,30,40)"},
    {"button", Parent::kCList, {{VERNISK_TSR_GREEN_BUTTON, kSet}}, "button", GTK_STATE_INSENSITIVE,
     "paint_list_header_button(4,win,10,20,30,40)"},

    // Then the markers in their fixed order; pills take no size, the
    // allocation gives it.
    {"button", Parent::kNone, {}, "button", GTK_STATE_NORMAL, "paint_push_button(0,button,win,10,20)"},
    {"button", Parent::kBox, {}, "button", GTK_STATE_SELECTED, "paint_push_button(3,button,win,10,20)"},
    {"button", Parent::kBox, {{VERNISK_ROUND_GREY_BUTTON, kSet}}, "button", GTK_STATE_NORMAL,
     "paint_marked_button(round_grey,0,button,win,10,20,30,40)"},
    {"button", Parent::kNone, {{VERNISK_ROUND_BLUE_BUTTON, kSet}}, "button", GTK_STATE_PRELIGHT,
     "paint_marked_button(round_blue,2,button,win,10,20,30,40)"},
    {"button", Parent::kNone, {{VERNISK_TSR_GREEN_BUTTON, kSet}}, "button", GTK_STATE_ACTIVE,
     "paint_marked_button(green,1,button,win,10,20,30,40)"},
    {"button", Parent::kNone, {{VERNISK_TSR_GREY_BUTTON, kSet}}, "button", GTK_STATE_SELECTED,
     "paint_marked_button(grey,3,button,win,10,20,30,40)"},
    {"button", Parent::kNone, {{VERNISK_TSR_ORANGE_BUTTON, kSet}}, "button", GTK_STATE_INSENSITIVE,
     "paint_marked_button(orange,4,button,win,10,20,30,40)"},
    // Two markers: the order of the tests decides, not the order of setting.
    {"button", Parent::kNone, {{VERNISK_TSR_GREEN_BUTTON, kSet}, {VERNISK_ROUND_BLUE_BUTTON, kSet}}, "button",
     GTK_STATE_NORMAL, "paint_marked_button(round_blue,0,button,win,10,20,30,40)"},
    {"button", Parent::kNone, {{VERNISK_ROUND_BLUE_BUTTON, kSet}, {VERNISK_ROUND_GREY_BUTTON, kSet}}, "button",
     GTK_STATE_NORMAL, "paint_marked_button(round_grey,0,button,win,10,20,30,40)"},
    {"button", Parent::kNone, {{VERNISK_TSR_ORANGE_BUTTON, kSet}, {VERNISK_TSR_GREY_BUTTON, kSet}}, "button",
     GTK_STATE_NORMAL, "paint_marked_button(grey,0,button,win,10,20,30,40)"},
    // A NULL value is no marker.
    {"button", Parent::kNone, {{VERNISK_ROUND_GREY_BUTTON, nullptr}}, "button", GTK_STATE_NORMAL,
     "paint_push_button(0,button,win,10,20)"},
    {"button", Parent::kNone, {{VERNISK_ROUND_BLUE_BUTTON, nullptr}, {VERNISK_TSR_ORANGE_BUTTON, kSet}}, "button",
     GTK_STATE_NORMAL, "paint_marked_button(orange,0,button,win,10,20,30,40)"},
    // The detail decides, not the widget's type.
    {"vbar", Parent::kNone, {}, "button", GTK_STATE_NORMAL, "paint_push_button(0,vbar,win,10,20)"},
    // The default button's bevel is left out, whatever the button's look.
    {"button", Parent::kNone, {}, "buttondefault", GTK_STATE_NORMAL, ""},
    {"button", Parent::kNone, {{VERNISK_ROUND_BLUE_BUTTON, kSet}}, "buttondefault", GTK_STATE_NORMAL, ""},
    {"button", Parent::kNone, {}, "buttondefaults", GTK_STATE_NORMAL, "stock"},

    // Scrollbars: sliders in every state, stepper boxes unless insensitive.
    {"vbar", Parent::kNone, {}, "slider", GTK_STATE_NORMAL, "paint_scrollbar_slider(vbar/vertical,win,0,slider,10,20,30,40)"},
    {"hbar", Parent::kNone, {}, "slider", GTK_STATE_INSENSITIVE,
     "paint_scrollbar_slider(hbar/horizontal,win,4,slider,10,20,30,40)"},
    {"vbar", Parent::kNone, {}, "vscrollbar", GTK_STATE_PRELIGHT,
     "paint_scrollbar_slider(vbar/vertical,win,2,stepper,10,20,30,40)"},
    {"hbar", Parent::kNone, {}, "vscrollbar", GTK_STATE_ACTIVE,
     "paint_scrollbar_slider(hbar/horizontal,win,1,stepper,10,20,30,40)"},
    {"hbar", Parent::kNone, {{VERNISK_THIN_SCROLLBAR, kSet}}, "hscrollbar", GTK_STATE_SELECTED,
     "paint_scrollbar_slider(hbar/horizontal/thin,win,3,stepper,10,20,30,40)"},
    {"hbar", Parent::kNone, {}, "hscrollbar", GTK_STATE_INSENSITIVE, ""},
    {"vbar", Parent::kNone, {}, "vscrollbar", GTK_STATE_INSENSITIVE, ""},
    {"vbar", Parent::kNone, {}, "trough", GTK_STATE_NORMAL, "paint_scrollbar_trough(vbar/vertical,win,10,20,30,40)"},
    {"hbar", Parent::kNone, {{VERNISK_THIN_SCROLLBAR, kSet}}, "trough", GTK_STATE_ACTIVE,
     "paint_scrollbar_trough(hbar/horizontal/thin,win,10,20,30,40)"},
    // The same details on a scale or a button are the stock drawing's,
    // insensitive steppers included.
    {"scale", Parent::kNone, {}, "slider", GTK_STATE_NORMAL, "stock"},
    {"scale", Parent::kNone, {}, "hscrollbar", GTK_STATE_INSENSITIVE, "stock"},
    {"scale", Parent::kNone, {}, "trough", GTK_STATE_PRELIGHT, "stock"},
    {"button", Parent::kNone, {}, "vscrollbar", GTK_STATE_NORMAL, "stock"},

    // Menus, on whatever widget draws them.
    {"item", Parent::kNone, {}, "menuitem", GTK_STATE_PRELIGHT, "paint_menu_item(item,win,10,20,30,40)"},
    {"menu", Parent::kNone, {}, "menu", GTK_STATE_NORMAL, "paint_menu(menu,win,10,20,30,40)"},

    // Anything else goes to the stock drawing unchanged.
    {"button", Parent::kNone, {}, "entry-progress\n", GTK_STATE_NORMAL, "stock"},
    {"menu", Parent::kNone, {}, "menubar", GTK_STATE_NORMAL, "stock"},
    {"button", Parent::kBox, {{VERNISK_ROUND_BLUE_BUTTON, kSet}}, "buttons", GTK_STATE_ACTIVE, "stock"},
};
// clang-format on

struct BoxDispatch : DispatchTest {
  void SetUp() override {
    DispatchTest::SetUp();
    area = {0, 0, 5, 5};
    add("button", gtk_button_new());
    add("spin", gtk_spin_button_new_with_range(0, 10, 1));
    add("rtl_spin", gtk_spin_button_new_with_range(0, 10, 1));
    gtk_widget_set_direction(widgets["rtl_spin"], GTK_TEXT_DIR_RTL);
    add("vbar", gtk_vscrollbar_new(nullptr));
    add("hbar", gtk_hscrollbar_new(nullptr));
    add("scale", gtk_hscale_new(nullptr));
    add("item", gtk_menu_item_new());
    add("menu", gtk_menu_new());
    parents[Parent::kComboBox] = own(gtk_combo_box_new());
    parents[Parent::kComboBoxEntry] = own(gtk_combo_box_entry_new());
    parents[Parent::kRtlComboBox] = own(gtk_combo_box_new());
    gtk_widget_set_direction(parents[Parent::kRtlComboBox], GTK_TEXT_DIR_RTL);
    parents[Parent::kTreeView] = own(gtk_tree_view_new());
    parents[Parent::kCList] = own(gtk_clist_new(1));
    parents[Parent::kBox] = own(gtk_hbox_new(FALSE, 0));
  }
  void add(const char* name, GtkWidget* widget) { widgets[name] = own(widget, name); }
  void draw(GtkWidget* widget, const char* detail, GtkStateType state) {
    theme_style_class()->draw_box(style, window, state, GTK_SHADOW_OUT, &area, widget, detail, 10, 20, 30, 40);
  }

  std::map<std::string, GtkWidget*> widgets;
  std::map<Parent, GtkWidget*> parents;
};

TEST_F(BoxDispatch, EachBoxGoesToOnePainterNothingOrTheStockDrawing) {
  StockSpy spy;
  LogCapture log;
  for (const Case& c : kCases) {
    GtkWidget* widget = widgets.at(c.widget);
    SCOPED_TRACE(fmt("%s \"%s\" state %d, parent %d, %zu markers", c.widget, c.detail, c.state,
                     static_cast<int>(c.parent), c.markers.size()));
    if (c.parent != Parent::kNone) gtk_widget_set_parent(widget, parents.at(c.parent));
    for (const Marker& m : c.markers) g_object_set_data(G_OBJECT(widget), m.first, m.second);

    draw(widget, c.detail, c.state);

    std::string expected = c.expected;
    if (expected == "stock") expected = fmt(kStock, c.state, c.widget, c.detail);
    const std::vector<std::string> lines = take_trace();
    if (expected.empty())
      EXPECT_TRUE(lines.empty()) << lines.front();
    else
      EXPECT_EQ(lines, std::vector<std::string>{expected});

    for (const Marker& m : c.markers) g_object_set_data(G_OBJECT(widget), m.first, nullptr);
    if (c.parent != Parent::kNone) gtk_widget_unparent(widget);
  }
  EXPECT_TRUE(log.messages().empty()) << log.messages().front();
}

// Runs body with standard output sent to a file and returns what it wrote.
template <typename Body>
std::string standard_output_of(Body body) {
  std::fflush(stdout);
  FILE* capture = std::tmpfile();
  const int saved = dup(1);
  dup2(fileno(capture), 1);
  body();
  std::fflush(stdout);
  dup2(saved, 1);
  close(saved);
  std::string out;
  std::rewind(capture);
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, capture) != nullptr) out += buffer;
  std::fclose(capture);
  return out;
}

TEST_F(BoxDispatch, EntryProgressPrintsOneLinePerCallAndDrawsNothing) {
  StockSpy spy;
  GtkWidget* entry = own(gtk_entry_new());
  const std::string out = standard_output_of([&] {
    draw(entry, "entry-progress", GTK_STATE_NORMAL);
    draw(entry, "entry-progress", GTK_STATE_SELECTED);
  });
  EXPECT_EQ(out, "entry-progress\nentry-progress\n");
  EXPECT_TRUE(take_trace().empty());

  // Only the exact detail prints.
  EXPECT_EQ(standard_output_of([&] { draw(entry, "entry-progress\n", GTK_STATE_NORMAL); }), "");
  EXPECT_EQ(take_trace().size(), 1u);
}

}  // namespace
