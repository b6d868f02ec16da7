// SPDX-License-Identifier: LGPL-2.1-or-later
// Real tree views and a real tooltip window drawn by GTK with the real engine:
// the selection highlight, the flat list fill, the dashed tree lines and the
// cell separators read back as pixels, and the tooltip's window shape read
// back from the X server.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gtk_test.h"
#include "vernisk/markers.h"

// Xlib's None and Bool macros clash with gtest's names: after it.
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <gdk/gdkx.h>

namespace {

int channel(unsigned c, int shift) { return (c >> shift) & 0xff; }
bool dark(unsigned c) { return channel(c, 16) + channel(c, 8) + channel(c, 0) < 3 * 128; }

// Two tree views, each of three fixed columns: one over a tree store (a
// top-level row with one child, expanded, then a second top-level row), one
// over a list store of three rows.
struct RealRows : ::testing::Test {
  void SetUp() override {
    // Tree views name their cells' place in the row ("_start", "_middle",
    // "_end") only when the theme asks for it.
    static const bool row_endings = [] {
      gtk_rc_parse_string(
          "style \"vernisk-rows\" { GtkTreeView::row-ending-details = 1 }\n"
          "class \"GtkTreeView\" style \"vernisk-rows\"\n");
      return true;
    }();
    (void)row_endings;
    toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(toplevel), 320, 260);
    GtkWidget* box = gtk_vbox_new(FALSE, 4);
    gtk_container_add(GTK_CONTAINER(toplevel), box);

    GtkTreeStore* tree_store = gtk_tree_store_new(1, G_TYPE_STRING);
    GtkTreeIter top, child, second;
    gtk_tree_store_insert_with_values(tree_store, &top, nullptr, -1, 0, "t", -1);
    gtk_tree_store_insert_with_values(tree_store, &child, &top, -1, 0, "c", -1);
    gtk_tree_store_insert_with_values(tree_store, &second, nullptr, -1, 0, "s", -1);
    tree = new_tree_view(GTK_TREE_MODEL(tree_store));
    gtk_box_pack_start(GTK_BOX(box), tree, FALSE, FALSE, 0);

    GtkListStore* list_store = gtk_list_store_new(1, G_TYPE_STRING);
    GtkTreeIter row;
    for (const char* text : {"a", "b", "c"}) gtk_list_store_insert_with_values(list_store, &row, -1, 0, text, -1);
    list = new_tree_view(GTK_TREE_MODEL(list_store));
    gtk_box_pack_start(GTK_BOX(box), list, FALSE, FALSE, 0);

    gtk_widget_show_all(toplevel);
    gtk_tree_view_expand_all(GTK_TREE_VIEW(tree));
    run_pending_events();
    ASSERT_STREQ(G_OBJECT_TYPE_NAME(gtk_widget_get_style(tree)), "ThemeStyle");
  }
  void TearDown() override {
    if (snapshot != nullptr) g_object_unref(snapshot);
    gtk_widget_destroy(toplevel);
  }

  void select(GtkWidget* view, const char* path_text) {
    GtkTreePath* path = gtk_tree_path_new_from_string(path_text);
    gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), path);
    gtk_tree_path_free(path);
  }

  // Draws view afresh into a pixmap, and gives the background rectangle of
  // row path_text in column in that pixmap's coordinates.
  GdkRectangle draw(GtkWidget* view, const char* path_text, int column) {
    run_pending_events();
    if (snapshot != nullptr) g_object_unref(snapshot);
    snapshot = gtk_widget_get_snapshot(view, nullptr);
    GtkTreePath* path = gtk_tree_path_new_from_string(path_text);
    GdkRectangle r;
    gtk_tree_view_get_background_area(GTK_TREE_VIEW(view), path, gtk_tree_view_get_column(GTK_TREE_VIEW(view), column),
                                      &r);
    gtk_tree_path_free(path);
    gtk_tree_view_convert_bin_window_to_widget_coords(GTK_TREE_VIEW(view), r.x, r.y, &r.x, &r.y);
    return r;
  }
  unsigned at(int x, int y) { return pixel_at(snapshot, x, y); }
  void save(const char* name) {
    gint w, h;
    gdk_drawable_get_size(snapshot, &w, &h);
    save_png(snapshot, w, h, std::string("engine_rows_") + name + ".png");
  }

  GtkWidget* toplevel = nullptr;
  GtkWidget* tree = nullptr;
  GtkWidget* list = nullptr;
  GdkPixmap* snapshot = nullptr;
};

TEST_F(RealRows, SelectedChildRowGetsTheRoundedHighlightColouredByFocus) {
  g_object_set_data(G_OBJECT(tree), VERNISK_DASH, GINT_TO_POINTER(1));
  select(tree, "0:0");
  struct Case {
    bool focused;
    unsigned top, bottom, border;
  };
  for (const Case& c : {Case{true, rgb(220, 235, 252), rgb(193, 219, 252), rgb(125, 162, 206)},
                        Case{false, rgb(250, 250, 250), rgb(229, 229, 229), rgb(217, 217, 217)}}) {
    SCOPED_TRACE(c.focused ? "focused" : "not focused");
    set_focus(tree, c.focused);
    const GdkRectangle start = draw(tree, "0:0", 0);
    const GdkRectangle end = draw(tree, "0:0", 2);
    const int x = end.x + 60;  // clear of text and tree lines
    const int bottom = start.y + start.height - 1;
    // Border outside, the white line inside it, the gradient within.
    EXPECT_LE(channel_distance(at(x, start.y), c.border), 2);
    EXPECT_EQ(at(x, start.y + 1), rgb(255, 255, 255));
    EXPECT_LE(channel_distance(at(x, start.y + 2), c.top), 3);
    EXPECT_LE(channel_distance(at(x, bottom - 2), c.bottom), 3);
    EXPECT_LE(channel_distance(at(x, bottom), c.border), 2);
    // Rounded at the two ends of the row, square where the cells meet.
    const int mid = start.y + start.height / 2;
    EXPECT_LE(channel_distance(at(start.x, mid), c.border), 2);
    EXPECT_LE(channel_distance(at(end.x + end.width - 1, mid), c.border), 2);
    EXPECT_GT(channel_distance(at(start.x, start.y), c.border), 20);
    EXPECT_GT(channel_distance(at(end.x + end.width - 1, start.y), c.border), 20);
    EXPECT_LE(channel_distance(at(end.x, start.y), c.border), 2);
    EXPECT_LE(channel_distance(at(end.x + 1, mid), c.top), 20);  // no side drawn between the cells
    if (HasFailure()) save(c.focused ? "focused" : "unfocused");
  }
}

TEST_F(RealRows, DashedTreeLinesMarkEveryCellOfChildRowsOnly) {
  g_object_set_data(G_OBJECT(tree), VERNISK_DASH, GINT_TO_POINTER(1));
  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(column);
    // The middle and end cells' lines lie 31 pixels into the cell GTK gives.
    const GdkRectangle child = draw(tree, "0:0", column);
    const int line_x = child.x + (column == 0 ? 33 : 31);
    int on = 0;
    for (int y = child.y; y < child.y + child.height; ++y) on += dark(at(line_x, y)) ? 1 : 0;
    EXPECT_GE(on, child.height / 4);
    EXPECT_LE(on, 3 * child.height / 4);
    const int tick_y = child.y + child.height / 2;
    int tick = 0;
    for (int x = line_x + 1; x <= line_x + 5; ++x) tick += dark(at(x, tick_y)) ? 1 : 0;
    EXPECT_GE(tick, 1);
    EXPECT_FALSE(dark(at(line_x + 7, tick_y)));

    // Neither the parent nor the top-level row after the subtree has them.
    for (const char* row : {"0", "1"}) {
      const GdkRectangle r = draw(tree, row, column);
      for (int y = r.y; y < r.y + r.height; ++y) EXPECT_FALSE(dark(at(line_x, y))) << row << " at y " << y;
    }
  }
  if (HasFailure()) save("dashes");
}

// A cell's tree lines are drawn only where the call can show them: on a
// drawable that ends inside the cell, or with an area that covers a band of
// it, the pixels seen are those of the whole line drawn where all of it
// shows, and nothing is drawn beyond them.
TEST_F(RealRows, TreeLinesCutToWhatIsSeenKeepTheirPixels) {
  // Rows 1500 pixels high, so that a child row's cell lies wholly on a
  // pixmap and the cut falls inside it.
  GList* columns = gtk_tree_view_get_columns(GTK_TREE_VIEW(tree));
  for (GList* column = columns; column != nullptr; column = column->next) {
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column->data));
    for (GList* cell = cells; cell != nullptr; cell = cell->next)
      gtk_cell_renderer_set_fixed_size(GTK_CELL_RENDERER(cell->data), -1, 1500);
    g_list_free(cells);
  }
  g_list_free(columns);
  // Rows are measured again when the model is set again.
  GtkTreeModel* model = GTK_TREE_MODEL(g_object_ref(gtk_tree_view_get_model(GTK_TREE_VIEW(tree))));
  gtk_tree_view_set_model(GTK_TREE_VIEW(tree), nullptr);
  gtk_tree_view_set_model(GTK_TREE_VIEW(tree), model);
  g_object_unref(model);
  gtk_tree_view_expand_all(GTK_TREE_VIEW(tree));
  run_pending_events();
  g_object_set_data(G_OBJECT(tree), VERNISK_DASH, GINT_TO_POINTER(1));
  GtkTreePath* path = gtk_tree_path_new_from_string("0:0");
  GdkRectangle child;
  gtk_tree_view_get_background_area(GTK_TREE_VIEW(tree), path, gtk_tree_view_get_column(GTK_TREE_VIEW(tree), 0),
                                    &child);
  gtk_tree_path_free(path);
  ASSERT_GE(child.height, 1500);
  const int width = 120, height = child.y + child.height + 20;
  auto paint = [&](int pixmap_height, GdkRectangle* area) {
    GdkPixmap* pixmap = new_pixmap(toplevel, width, pixmap_height, 0xffffff);
    gtk_paint_flat_box(tree->style, pixmap, GTK_STATE_NORMAL, GTK_SHADOW_NONE, area, tree, "cell_even_start", 0,
                       child.y, child.width, child.height);
    std::vector<unsigned> pixels = pixels_in(pixmap, 0, 0, width, pixmap_height);
    g_object_unref(pixmap);
    return pixels;
  };
  const std::vector<unsigned> whole = paint(height, nullptr);
  int dots = 0;
  for (int y = child.y; y < child.y + child.height; ++y) dots += whole[y * width + 33] == 0x000000u;
  ASSERT_GE(dots, child.height / 3 - 1) << "the whole line is drawn, a dot every 3 pixels";

  // A pixmap that ends 800 pixels into the cell.
  const int short_height = child.y + 800;
  EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + short_height * width, paint(short_height, nullptr).begin()));
  // An area across the middle of the cell, and one at its very end.
  for (GdkRectangle band :
       {GdkRectangle{0, child.y + 700, width, 40}, GdkRectangle{0, child.y + child.height - 5, width, 25}}) {
    SCOPED_TRACE(band.y);
    const std::vector<unsigned> seen = paint(height, &band);
    // Outside the area the cut line leaves a few of its own pixels at most;
    // the tick at half height is drawn as it always is (where it crosses
    // the line, without the line).
    const int tick_row = child.y + child.height / 2;
    int differ = 0, drawn_outside = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool inside = y >= band.y && y < band.y + band.height;
        const unsigned pixel = seen[y * width + x];
        if (inside) differ += pixel != whole[y * width + x];
        if (inside || y == tick_row || pixel == 0xffffffu) continue;
        ++drawn_outside;
        EXPECT_EQ(pixel, whole[y * width + x]) << x << "," << y;
      }
    EXPECT_EQ(differ, 0);
    EXPECT_LE(drawn_outside, 8);
  }
}

TEST_F(RealRows, ListStoreSelectionIsFlatAndCellLinesRunUnderEveryRow) {
  select(list, "0");
  g_object_set_data(G_OBJECT(list), VERNISK_LIST_VIEW_CELL_LINE, GINT_TO_POINTER(1));
  const GdkColor& base = list->style->base[GTK_STATE_NORMAL];
  const unsigned unselected = rgb(base.red >> 8, base.green >> 8, base.blue >> 8);
  for (bool focused : {true, false}) {
    SCOPED_TRACE(focused ? "focused" : "not focused");
    set_focus(list, focused);
    const GdkRectangle selected = draw(list, "0", 1);
    const GdkRectangle next = draw(list, "1", 1);
    const GdkRectangle last = draw(list, "2", 1);
    const int x = selected.x + 50;
    // Flat to the very edge: no border, no white line, no gradient.
    const unsigned fill = focused ? rgb(212, 235, 251) : rgb(229, 229, 229);
    for (int y = selected.y; y < selected.y + selected.height; ++y) EXPECT_EQ(at(x, y), fill) << "y " << y;
    // Each cell's separator lies on the first pixel row below it, under
    // selected and unselected rows alike; unselected rows keep the view's
    // own base colour.
    EXPECT_EQ(at(x, next.y), rgb(193, 193, 193));
    EXPECT_EQ(at(x, last.y), rgb(193, 193, 193));
    EXPECT_EQ(at(x, next.y + 1), unselected);
    EXPECT_EQ(at(x, last.y + last.height - 1), unselected);
  }
  if (HasFailure()) save("list");
}

// Push buttons with the keyboard focus, each alone in a toplevel that is
// told it has the focus (there is no window manager to say so).
struct RealFocus : ::testing::Test {
  void TearDown() override {
    for (GtkWidget* w : toplevels) gtk_widget_destroy(w);
  }
  GtkWidget* button(const char* marker, bool focused) {
    // Side by side: without a window manager overlapping windows would hide
    // each other's pixels.
    GtkWidget* toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_move(GTK_WINDOW(toplevel), 0, 70 * static_cast<int>(toplevels.size()));
    toplevels.push_back(toplevel);
    GtkWidget* fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(toplevel), fixed);
    GtkWidget* b = gtk_button_new_with_label("");
    if (marker != nullptr) g_object_set_data(G_OBJECT(b), marker, GINT_TO_POINTER(1));
    gtk_widget_set_size_request(b, 90, 26);
    gtk_fixed_put(GTK_FIXED(fixed), b, 10, 10);
    gtk_widget_show_all(toplevel);
    if (focused) {
      gtk_widget_grab_focus(b);
      GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
      event->focus_change.window = GDK_WINDOW(g_object_ref(toplevel->window));
      event->focus_change.in = TRUE;
      gtk_widget_send_focus_change(toplevel, event);
      gdk_event_free(event);
    }
    run_pending_events();
    EXPECT_EQ(gtk_widget_has_focus(b), focused);
    return b;
  }
  // How many pixels of the button's window are within 3 of colour.
  static int count(GtkWidget* b, unsigned colour) {
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_drawable(nullptr, b->window, nullptr, 0, 0, 0, 0, 120, 50);
    const guchar* p = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf), n = gdk_pixbuf_get_n_channels(pixbuf);
    int found = 0;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 120; ++x) {
        const guchar* q = p + y * stride + x * n;
        found += channel_distance(rgb(q[0], q[1], q[2]), colour) <= 3 ? 1 : 0;
      }
    g_object_unref(pixbuf);
    return found;
  }
  std::vector<GtkWidget*> toplevels;
};

TEST_F(RealFocus, FocusedButtonsShowTheirFocusLook) {
  // A plain button gets the light-blue ring around its focus rectangle.
  EXPECT_GT(count(button(nullptr, true), rgb(47, 212, 255)), 100);
  EXPECT_EQ(count(button(nullptr, false), rgb(47, 212, 255)), 0);

  // A coloured button is repainted as under the pointer: its fill ends in
  // the colour it starts with otherwise.
  struct Case {
    const char* marker;
    unsigned prelight_top;
  };
  for (const Case& c :
       {Case{VERNISK_TSR_GREEN_BUTTON, rgb(136, 213, 35)}, Case{VERNISK_TSR_ORANGE_BUTTON, rgb(255, 163, 33)},
        Case{VERNISK_TSR_GREY_BUTTON, rgb(234, 235, 236)}}) {
    SCOPED_TRACE(c.marker);
    GtkWidget* focused = button(c.marker, true);
    GtkWidget* plain = button(c.marker, false);
    const unsigned top = pixel_at(focused->window, 10 + 45, 10 + 1);
    EXPECT_LE(channel_distance(top, c.prelight_top), 3);
    EXPECT_GE(channel_distance(pixel_at(plain->window, 10 + 45, 10 + 1), c.prelight_top), 8);
  }
}

// The tooltip window GTK makes for a widget's tooltip text, shown by a
// tooltip query with the pointer over the widget.
struct RealTooltip : ::testing::Test {
  void SetUp() override {
    toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_move(GTK_WINDOW(toplevel), 50, 50);
    button = gtk_button_new_with_label("hover");
    gtk_widget_set_tooltip_text(button, "A tooltip with some words");
    gtk_container_add(GTK_CONTAINER(toplevel), button);
    gtk_widget_show_all(toplevel);
    run_pending_events();
    gdk_display_get_pointer(gdk_display_get_default(), nullptr, &pointer_x, &pointer_y, nullptr);
  }
  void TearDown() override {
    gtk_widget_destroy(toplevel);
    // The X server outlives the test: later tests' widgets must not find
    // the pointer over them.
    gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), pointer_x, pointer_y);
    gdk_flush();
  }

  GtkWidget* show_tooltip() {
    gint ox, oy;
    gdk_window_get_origin(button->window, &ox, &oy);
    gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), ox + button->allocation.x + 5,
                             oy + button->allocation.y + 5);
    run_pending_events();
    g_object_set(gtk_settings_get_default(), "gtk-tooltip-timeout", 1, nullptr);
    gtk_widget_trigger_tooltip_query(button);
    for (int round = 0; round < 100; ++round) {
      run_pending_events();
      GtkWidget* found = nullptr;
      GList* windows = gtk_window_list_toplevels();
      for (GList* l = windows; l != nullptr; l = l->next) {
        GtkWidget* w = GTK_WIDGET(l->data);
        if (g_strcmp0(gtk_widget_get_name(w), "gtk-tooltip") == 0 && gtk_widget_get_mapped(w)) found = w;
      }
      g_list_free(windows);
      if (found != nullptr) return found;
    }
    return nullptr;
  }

  // The pixels inside the window's bounding shape, from the X server.
  static std::set<std::pair<int, int>> shape_pixels(GtkWidget* window) {
    std::set<std::pair<int, int>> pixels;
    int count = 0, ordering = 0;
    XRectangle* rects = XShapeGetRectangles(GDK_WINDOW_XDISPLAY(window->window), GDK_WINDOW_XID(window->window),
                                            ShapeBounding, &count, &ordering);
    for (int i = 0; i < count; ++i)
      for (int x = rects[i].x; x < rects[i].x + rects[i].width; ++x)
        for (int y = rects[i].y; y < rects[i].y + rects[i].height; ++y) pixels.insert({x, y});
    if (rects != nullptr) XFree(rects);
    return pixels;
  }

  // The rectangles of the window's bounding shape, as the X server has them.
  static std::vector<std::vector<int>> shape_rectangles(GtkWidget* window) {
    std::vector<std::vector<int>> out;
    int count = 0, ordering = 0;
    XRectangle* rects = XShapeGetRectangles(GDK_WINDOW_XDISPLAY(window->window), GDK_WINDOW_XID(window->window),
                                            ShapeBounding, &count, &ordering);
    for (int i = 0; i < count; ++i) out.push_back({rects[i].x, rects[i].y, rects[i].width, rects[i].height});
    if (rects != nullptr) XFree(rects);
    return out;
  }

  GtkWidget* toplevel = nullptr;
  GtkWidget* button = nullptr;
  gint pointer_x = 0, pointer_y = 0;
};

TEST_F(RealTooltip, WindowIsCutAtItsFourCornerPixelsAndPaintedWithTheGradient) {
  GtkWidget* tip = show_tooltip();
  ASSERT_NE(tip, nullptr);
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(gtk_widget_get_style(tip)), "ThemeStyle");
  EXPECT_EQ(gtk_container_get_border_width(GTK_CONTAINER(tip)), 4u);

  const int w = tip->allocation.width, h = tip->allocation.height;
  ASSERT_GE(w, 4);
  ASSERT_GE(h, 4);
  std::set<std::pair<int, int>> expected;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      if ((x != 0 && x != w - 1) || (y != 0 && y != h - 1)) expected.insert({x, y});
  EXPECT_EQ(shape_pixels(tip), expected) << w << "x" << h;

  GdkPixmap* shot = gtk_widget_get_snapshot(tip, nullptr);
  // Light at the top, bluish grey at the bottom, a faint dark outline.
  EXPECT_LE(channel_distance(pixel_at(shot, 2, 1), rgb(252, 252, 252)), 4);
  EXPECT_LE(channel_distance(pixel_at(shot, 2, h - 2), rgb(229, 229, 240)), 4);
  EXPECT_LE(channel_distance(pixel_at(shot, w / 2, 0), rgb(189, 189, 189)), 4);
  if (HasFailure()) save_png(shot, w, h, "engine_rows_tooltip.png");
  g_object_unref(shot);

  // Too small to be shaped: the window keeps the shape it had.
  gtk_paint_flat_box(tip->style, tip->window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, tip, "tooltip", 0, 0, 3, 30);
  gdk_flush();
  EXPECT_EQ(shape_pixels(tip), expected);
}

// A host that asks for the tooltip's background at a size beyond X's 16-bit
// coordinates (or near the int range) paints a box larger than the window:
// the window keeps its shape, with no X error, which GDK would make fatal,
// and no memory that grows with the size. (The shape of such sizes, within
// what X can hold, is the painters' test's.)
TEST_F(RealTooltip, HugeSizesLeaveTheShapeAloneAtNoCost) {
  GtkWidget* tip = show_tooltip();
  ASSERT_NE(tip, nullptr);
  const std::vector<std::vector<int>> shape = shape_rectangles(tip);
  ASSERT_EQ(shape.size(), 3u);
  struct rusage before {};
  getrusage(RUSAGE_SELF, &before);
  for (auto [width, height] :
       {std::pair{30, 40000}, {30, 100000000}, {30, G_MAXINT}, {G_MAXINT, 30}, {G_MAXINT, G_MAXINT}}) {
    gdk_error_trap_push();
    gtk_paint_flat_box(tip->style, tip->window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, tip, "tooltip", 0, 0, width,
                       height);
    gdk_flush();
    EXPECT_EQ(gdk_error_trap_pop(), 0) << width << "x" << height;
    EXPECT_EQ(shape_rectangles(tip), shape) << width << "x" << height;
  }
  struct rusage after {};
  getrusage(RUSAGE_SELF, &after);
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kB of peak resident growth";
}

// The pixels of the window's rectangle less its four corners that are not
// colour.
int painted_pixels(GtkWidget* window, unsigned colour) {
  const int w = window->allocation.width, h = window->allocation.height;
  const std::vector<unsigned> pixels = pixels_in(window->window, 0, 0, w, h);
  int painted = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (((x != 0 && x != w - 1) || (y != 0 && y != h - 1)) && pixels[y * w + x] != colour) ++painted;
  return painted;
}

// GTK's "all of the drawable": a tooltip window painted at -1 by -1, as a
// chat client paints its own on every expose, is painted whole, shaped and
// spaced as GTK's own.
TEST_F(RealTooltip, WindowPaintedAtMinusOneIsPaintedWholeShapedAndSpaced) {
  GtkWidget* tip = show_tooltip();
  ASSERT_NE(tip, nullptr);
  const int w = tip->allocation.width, h = tip->allocation.height;
  gtk_container_set_border_width(GTK_CONTAINER(tip), 0);
  gdk_window_shape_combine_region(tip->window, nullptr, 0, 0);
  fill_drawable(tip->window, 0xff00ff);
  gtk_paint_flat_box(tip->style, tip->window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, tip, "tooltip", 0, 0, -1, -1);
  gdk_flush();
  const int painted = painted_pixels(tip, 0xff00ff);
  std::printf("[ figures  ] tooltip painted at -1 by -1: %d of %d pixels\n", painted, w * h - 4);
  EXPECT_EQ(painted, w * h - 4);
  EXPECT_LE(channel_distance(pixel_at(tip->window, w / 2, h - 2), rgb(229, 229, 240)), 4);
  EXPECT_EQ(shape_pixels(tip).size(), size_t(w * h - 4));
  EXPECT_EQ(gtk_container_get_border_width(GTK_CONTAINER(tip)), 4u);
}

// A host that paints a tooltip-like box of its own inside an ordinary window
// gets the box, and the window keeps its shape and its widget its spacing.
TEST(OrdinaryWindow, TooltipBoxInsideItLeavesItsShapeAndSpacingAlone) {
  GtkWidget* window = new_window(300, 200);
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(window->style), "ThemeStyle");
  ASSERT_EQ(gtk_container_get_border_width(GTK_CONTAINER(window)), 0u);
  fill_drawable(window->window, 0xff00ff);
  gtk_paint_flat_box(window->style, window->window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, window, "tooltip", 100,
                     100, 80, 20);
  gdk_flush();
  EXPECT_EQ(gtk_container_get_border_width(GTK_CONTAINER(window)), 0u);
  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(GDK_WINDOW_XDISPLAY(window->window), GDK_WINDOW_XID(window->window),
                                          ShapeBounding, &count, &ordering);
  ASSERT_EQ(count, 1);
  EXPECT_EQ((std::vector<int>{rects[0].x, rects[0].y, rects[0].width, rects[0].height}),
            (std::vector<int>{0, 0, 300, 200}));
  XFree(rects);
  // The box is painted where it was asked for, and nothing round it.
  EXPECT_LE(channel_distance(pixel_at(window->window, 140, 118), rgb(229, 229, 240)), 6);
  EXPECT_EQ(pixel_at(window->window, 50, 50), 0xff00ffu);
  EXPECT_EQ(pixel_at(window->window, 140, 125), 0xff00ffu);
  gtk_widget_destroy(window);
}

}  // namespace
