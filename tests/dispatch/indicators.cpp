// SPDX-License-Identifier: LGPL-2.1-or-later
// The indicator, arrow, shadow, notebook and small draw methods: for each
// detail and widget, which painter runs with which arguments, what is left
// unpainted, and what reaches the stock method unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch_test.h"
#include "gtk_test.h"
#include "stock_spy.h"
#include "theme_module.h"
#include "trace.h"

namespace {

// Runs a table of cases, each pairing a draw method with a detail and a widget, and compares the
// trace with one expected outcome: a painter's line, nothing, or the stock call. The method
// constants fix every argument except widget and detail, so a case differs from its neighbours
// only in what decides the dispatch. Widgets are made anew in SetUp, while the table is static, so
// cases name them by pointer to member and the test resolves these on the running fixture. Every
// widget used needs a name, because the expected stock text is built from it.
struct IndicatorDispatch : DispatchTest {
  void SetUp() override {
    DispatchTest::SetUp();
    button = own(gtk_button_new(), "button");
    arrow_in_toggle = arrow_in(gtk_toggle_button_new());
    arrow_in_check = arrow_in(gtk_check_button_new());
    arrow_in_button = arrow_in(gtk_button_new());
    lone_arrow = own(gtk_arrow_new(GTK_ARROW_DOWN, GTK_SHADOW_NONE), "lone_arrow");
    name_pointer(arrow_in_toggle, "arrow_in_toggle");
    name_pointer(arrow_in_check, "arrow_in_check");
    name_pointer(arrow_in_button, "arrow_in_button");
  }
  // Returns an arrow packed into the given container. The arrow starts with a floating reference,
  // which gtk_container_add takes over, so only the container is passed to own and the arrow lives
  // as long as its parent keeps it. The arrow itself has no name yet; SetUp gives it one.
  GtkWidget* arrow_in(GtkWidget* container) {
    GtkWidget* arrow = gtk_arrow_new(GTK_ARROW_DOWN, GTK_SHADOW_NONE);
    gtk_container_add(GTK_CONTAINER(own(container)), arrow);
    return arrow;
  }

  // Unset until SetUp has run. The three packed arrows differ only in their parent: a toggle
  // button, a check button, which GTK derives from the toggle button, and a plain button. The lone
  // arrow has no parent at all.
  GtkWidget *button, *arrow_in_toggle, *arrow_in_check, *arrow_in_button, *lone_arrow;
};

using Call = void (*)(IndicatorDispatch&, GtkWidget*, const char*);

// A draw method with its arguments fixed. The call is a plain function pointer, so the lambdas
// below cannot capture and reach the style, window and area through the fixture they are given.
struct Method {
  const char* name;
  Call call;
  // The stock call, "%W" the widget's name and "%D" the quoted detail.
  const char* stock;
};

// The values here also appear in the painters' lines in the case table: prelight is 2, shadow in
// is 1 and the rectangle is 1,2,13,14. Changing one means changing the stock pattern and those
// lines too.
const Method kCheck{"draw_check",
                    [](IndicatorDispatch& f, GtkWidget* w, const char* d) {
                      k()->draw_check(f.style, f.window, GTK_STATE_PRELIGHT, GTK_SHADOW_IN, &f.area, w, d, 1, 2, 13,
                                      14);
                    },
                    "stock_draw_check(style,win,2,1,area,%W,%D,1,2,13,14)"};
const Method kOption{"draw_option",
                     [](IndicatorDispatch& f, GtkWidget* w, const char* d) {
                       k()->draw_option(f.style, f.window, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, &f.area, w, d, 2, 3, 12,
                                        13);
                     },
                     "stock_draw_option(style,win,1,2,area,%W,%D,2,3,12,13)"};
// State 4, shadow 2, then arrow direction and fill. GTK_ARROW_DOWN and TRUE are both 1, so the
// stock pattern has "1,1" before the rectangle, while the painters' lines have the direction only
// once.
const Method kArrow{"draw_arrow",
                    [](IndicatorDispatch& f, GtkWidget* w, const char* d) {
                      k()->draw_arrow(f.style, f.window, GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT, &f.area, w, d,
                                      GTK_ARROW_DOWN, TRUE, 10, 20, 30, 40);
                    },
                    "stock_draw_arrow(style,win,4,2,area,%W,%D,1,1,10,20,30,40)"};
// Selected state and etched-in shadow are both 3. The combo box and entry painters are expected to
// get one 3, the state, and the viewport painter none.
const Method kShadow{"draw_shadow",
                     [](IndicatorDispatch& f, GtkWidget* w, const char* d) {
                       k()->draw_shadow(f.style, f.window, GTK_STATE_SELECTED, GTK_SHADOW_ETCHED_IN, &f.area, w, d, 5,
                                        6, 70, 80);
                     },
                     "stock_draw_shadow(style,win,3,3,area,%W,%D,5,6,70,80)"};
// GTK_POS_TOP is the 2 after the rectangle in the stock pattern. In the painter's line the side
// comes first and the gap's 4 and 10 come before the rectangle: "2,win,4,10,1,2,30,40".
const Method kShadowGap{"draw_shadow_gap",
                        [](IndicatorDispatch& f, GtkWidget* w, const char* d) {
                          k()->draw_shadow_gap(f.style, f.window, GTK_STATE_NORMAL, GTK_SHADOW_IN, &f.area, w, d, 1, 2,
                                               30, 40, GTK_POS_TOP, 4, 10);
                        },
                        "stock_draw_shadow_gap(style,win,0,1,area,%W,%D,1,2,30,40,2,4,10)"};
// The bottom side is 3, followed by the gap's start 5 and width 6.
const Method kBoxGap{"draw_box_gap",
                     [](IndicatorDispatch& f, GtkWidget* w, const char* d) {
                       k()->draw_box_gap(f.style, f.window, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, &f.area, w, d, 1, 2, 3, 4,
                                         GTK_POS_BOTTOM, 5, 6);
                     },
                     "stock_draw_box_gap(style,win,1,2,area,%W,%D,1,2,3,4,3,5,6)"};
// The gap side closes the call: GTK_POS_RIGHT is 1, which happens to follow the height, also 1.
const Method kExtension{"draw_extension",
                        [](IndicatorDispatch& f, GtkWidget* w, const char* d) {
                          k()->draw_extension(f.style, f.window, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, &f.area, w, d, 4,
                                              3, 2, 1, GTK_POS_RIGHT);
                        },
                        "stock_draw_extension(style,win,2,2,area,%W,%D,4,3,2,1,1)"};
// The closing 1 is GTK_ORIENTATION_VERTICAL.
const Method kHandle{"draw_handle",
                     [](IndicatorDispatch& f, GtkWidget* w, const char* d) {
                       k()->draw_handle(f.style, f.window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &f.area, w, d, 5, 6, 7, 8,
                                        GTK_ORIENTATION_VERTICAL);
                     },
                     "stock_draw_handle(style,win,0,2,area,%W,%D,5,6,7,8,1)"};
const Method kHline{"draw_hline",
                    [](IndicatorDispatch& f, GtkWidget* w, const char* d) {
                      k()->draw_hline(f.style, f.window, GTK_STATE_NORMAL, &f.area, w, d, 3, 90, 7);
                    },
                    "stock_draw_hline(style,win,0,area,%W,%D,3,90,7)"};
// No shadow type and no size: state 2, the point 11,12 and GTK_EXPANDER_EXPANDED as 3.
const Method kExpander{"draw_expander",
                       [](IndicatorDispatch& f, GtkWidget* w, const char* d) {
                         k()->draw_expander(f.style, f.window, GTK_STATE_PRELIGHT, &f.area, w, d, 11, 12,
                                            GTK_EXPANDER_EXPANDED);
                       },
                       "stock_draw_expander(style,win,2,area,%W,%D,11,12,3)"};
const Method kTab{"draw_tab",
                  [](IndicatorDispatch& f, GtkWidget* w, const char* d) {
                    k()->draw_tab(f.style, f.window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &f.area, w, d, 1, 2, 3, 4);
                  },
                  "stock_draw_tab(style,win,0,2,area,%W,%D,1,2,3,4)"};
const Method kSlider{"draw_slider",
                     [](IndicatorDispatch& f, GtkWidget* w, const char* d) {
                       k()->draw_slider(f.style, f.window, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, &f.area, w, d, 1, 2, 3,
                                        4, GTK_ORIENTATION_HORIZONTAL);
                     },
                     "stock_draw_slider(style,win,2,2,area,%W,%D,1,2,3,4,0)"};
// The edge, 7 for the south-east corner, comes before the rectangle, and there is no shadow type.
const Method kResizeGrip{"draw_resize_grip",
                         [](IndicatorDispatch& f, GtkWidget* w, const char* d) {
                           k()->draw_resize_grip(f.style, f.window, GTK_STATE_NORMAL, &f.area, w, d,
                                                 GDK_WINDOW_EDGE_SOUTH_EAST, 1, 2, 3, 4);
                         },
                         "stock_draw_resize_grip(style,win,0,area,%W,%D,7,1,2,3,4)"};

// Expected outcomes besides a painter's trace line.
constexpr const char kStock[] = "stock";
// An outcome is recognised by the address of this array, not by its text, so a case has to name
// the constant itself; an empty literal written in its place need not compare equal.
constexpr const char kNothing[] = "";

// One row of the table. The expected text is the whole trace the call may leave, so an extra call
// fails the case as surely as a missing one.
struct Case {
  const Method* method;
  const char* detail;
  // Chooses a widget before any fixture exists; it is applied to the running fixture inside the
  // test.
  GtkWidget* IndicatorDispatch::*widget;
  const char* expected;  // a painter's trace line, kStock or kNothing
};

using F = IndicatorDispatch;

// Cases hold only addresses of the method constants, so the table does not depend on those being
// initialised first. Near misses stand beside the details that match: another case, a trailing
// space, a prefix or a longer word. They tell an exact comparison from a substring search:
// "cellcheck" reaches the check painter, whereas "xradiobutton" stays with the stock method. When
// a detail gains or loses a painter, its row and its near misses need to be looked at together.
const Case kCases[] = {
    // Any detail with "check" in it is a check indicator: check buttons,
    // check menu items, toggle cells.
    {&kCheck, "checkbutton", &F::button, "paint_check_box(mark 2,win,2,1,1,2,13,14)"},
    {&kCheck, "check", &F::button, "paint_check_box(mark 2,win,2,1,1,2,13,14)"},
    {&kCheck, "cellcheck", &F::button, "paint_check_box(mark 2,win,2,1,1,2,13,14)"},
    {&kCheck, "Check", &F::button, kStock},
    {&kCheck, "CHECKBUTTON", &F::button, kStock},
    {&kCheck, "chec", &F::button, kStock},
    {&kCheck, "radiobutton", &F::button, kStock},
    // Only radio buttons' own indicators; radio menu items and cells keep
    // the stock look.
    {&kOption, "radiobutton", &F::button, "paint_radio_button(win,1,2,2,3,12,13)"},
    {&kOption, "radiobutton ", &F::button, kStock},
    {&kOption, "xradiobutton", &F::button, kStock},
    {&kOption, "Radiobutton", &F::button, kStock},
    {&kOption, "option", &F::button, kStock},
    {&kOption, "cellradio", &F::button, kStock},
    {&kOption, "check", &F::button, kStock},
    // Toggle-button arrows by the arrow's parent (subclasses count).
    {&kArrow, "arrow", &F::arrow_in_toggle, "paint_toggle_arrow(win,4,1,10,20,30,40)"},
    {&kArrow, "arrow", &F::arrow_in_check, "paint_toggle_arrow(win,4,1,10,20,30,40)"},
    {&kArrow, "arrow", &F::arrow_in_button, kStock},
    {&kArrow, "arrow", &F::lone_arrow, kStock},
    {&kArrow, "Arrow", &F::arrow_in_toggle, kStock},
    {&kArrow, "arrow ", &F::arrow_in_toggle, kStock},
    {&kArrow, "spinbutton", &F::lone_arrow, "paint_spin_arrow(win,4,1,10,20)"},
    {&kArrow, "spinbutton", &F::arrow_in_toggle, "paint_spin_arrow(win,4,1,10,20)"},
    {&kArrow, "spinbutton_up", &F::button, kStock},
    // Stepper arrows go to their painter whatever the widget; it tests it.
    {&kArrow, "vscrollbar", &F::button, "paint_scrollbar_arrow(4,button/none,win,1,10,20,30,40)"},
    {&kArrow, "hscrollbar", &F::lone_arrow, "paint_scrollbar_arrow(4,lone_arrow/none,win,1,10,20,30,40)"},
    {&kArrow, "scrollbar", &F::button, kStock},
    {&kArrow, "vscrollbar ", &F::button, kStock},
    {&kArrow, "menu_scroll_arrow_up", &F::button, kStock},
    {&kArrow, "tab", &F::button, kStock},
    // Shadows: three frame painters, six swallowed bevels, the rest stock.
    {&kShadow, "frame", &F::button, "paint_combo_box_frame(win,3,5,6,70,80)"},
    {&kShadow, "entry", &F::button, "paint_entry_frame(other,win,3,5,6,70,80)"},
    {&kShadow, "viewport", &F::button, "paint_viewport_frame(win,5,6,70,80)"},
    {&kShadow, "spinbutton", &F::button, kNothing},
    {&kShadow, "scrolled_window", &F::button, kNothing},
    {&kShadow, "button", &F::button, kNothing},
    {&kShadow, "combobox", &F::button, kNothing},
    {&kShadow, "vscollbar", &F::button, kNothing},
    {&kShadow, "hscollbar", &F::button, kNothing},
    {&kShadow, "vscrollbar", &F::button, kStock},
    {&kShadow, "hscrollbar", &F::button, kStock},
    {&kShadow, "Frame", &F::button, kStock},
    {&kShadow, "frame ", &F::button, kStock},
    {&kShadow, "frames", &F::button, kStock},
    {&kShadow, "Entry", &F::button, kStock},
    {&kShadow, "entry_bg", &F::button, kStock},
    {&kShadow, "viewportbin", &F::button, kStock},
    {&kShadow, "trough", &F::button, kStock},
    {&kShadow, "notebook", &F::button, kStock},
    {&kShadow, "", &F::button, kStock},
    // The labelled frame's gap, whatever the widget; other gaps are stock.
    {&kShadowGap, "frame", &F::button, "paint_frame_gap(2,win,4,10,1,2,30,40)"},
    {&kShadowGap, "frame", &F::lone_arrow, "paint_frame_gap(2,win,4,10,1,2,30,40)"},
    {&kShadowGap, "Frame", &F::button, kStock},
    {&kShadowGap, "frame ", &F::button, kStock},
    {&kShadowGap, "entry", &F::button, kStock},
    {&kShadowGap, "notebook", &F::button, kStock},
    // A notebook's page frame and tabs are left unpainted.
    {&kBoxGap, "notebook", &F::button, kNothing},
    {&kBoxGap, "NOTEBOOK", &F::button, kStock},
    {&kBoxGap, "notebooks", &F::button, kStock},
    {&kBoxGap, "tab", &F::button, kStock},
    {&kBoxGap, "frame", &F::button, kStock},
    {&kExtension, "tab", &F::button, kNothing},
    {&kExtension, "tab ", &F::button, kStock},
    {&kExtension, "tabs", &F::button, kStock},
    {&kExtension, "notebook", &F::button, kStock},
    // Paned handles are left unpainted; handle boxes keep the stock grip.
    {&kHandle, "paned", &F::button, kNothing},
    {&kHandle, "Paned", &F::button, kStock},
    {&kHandle, "paned ", &F::button, kStock},
    {&kHandle, "handlebox", &F::button, kStock},
    {&kHandle, "handlebox_bin", &F::button, kStock},
    // The pass-through methods keep the stock drawing for every detail, also
    // for details that other methods take.
    {&kHline, "menuitem", &F::button, kStock},
    {&kHline, "paned", &F::button, kStock},
    {&kExpander, "treeview", &F::button, kStock},
    {&kExpander, "expander", &F::button, kStock},
    {&kTab, "optionmenutab", &F::button, kStock},
    {&kTab, "tab", &F::button, kStock},
    {&kSlider, "slider", &F::button, kStock},
    {&kSlider, "hscale", &F::button, kStock},
    {&kResizeGrip, "statusbar", &F::button, kStock},
    {&kResizeGrip, "paned", &F::button, kStock},
};

// Builds the stock line for one case; the window is already written as "win" in these patterns.
// For kHline with the button and "paned" the result is
// stock_draw_hline(style,win,0,area,button,"paned",3,90,7). Both placeholders must be present,
// since replace throws when find returns npos, and the detail goes in last so that its text is not
// searched.
std::string expected_stock(const Method& m, const std::string& widget, const char* detail) {
  std::string out = m.stock;
  out.replace(out.find("%W"), 2, widget);
  out.replace(out.find("%D"), 2, quoted(detail));
  return out;
}

// Each case is independent: a call, then a check that empties the trace. A failed comparison does
// not stop the loop, so one run reports every case that differs.
TEST_F(IndicatorDispatch, EachDetailReachesItsPainterNothingOrTheStockMethod) {
  StockSpy spy;
  // Kept for the whole loop, unlike the trace, because no case is expected to log anything.
  LogCapture log;
  for (const Case& c : kCases) {
    // Resolves the case's pointer to member on this fixture, whose widgets SetUp has just made.
    GtkWidget* widget = this->*c.widget;
    // Without this a failure would show only the two traces; it adds the method, the quoted detail
    // and the widget's name.
    SCOPED_TRACE(std::string(c.method->name) + " " + quoted(c.detail) + " on " + ptr_name(widget));
    c.method->call(*this, widget, c.detail);
    // Stays empty for kNothing, which then demands an empty trace.
    std::vector<std::string> expected;
    // Pointer comparison on purpose of the two constants: a painter's line is whatever is neither
    // of them. Only the stock outcome needs the widget's name, so it is built here rather than
    // written in each row.
    if (c.expected == kStock)
      expected.push_back(expected_stock(*c.method, ptr_name(widget), c.detail));
    else if (c.expected != kNothing)
      expected.push_back(c.expected);
    // Compares complete lists, so a painter followed by the stock method would fail even if the
    // painter's line is right.
    EXPECT_EQ(take_trace(), expected);
  }
  // Widget and window are present in every case, so the check for missing arguments must have
  // stayed quiet throughout, and GTK must not have complained either.
  EXPECT_TRUE(log.messages().empty());
}

}  // namespace
