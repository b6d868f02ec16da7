// SPDX-License-Identifier: LGPL-2.1-or-later
// gtk3_parts: GTK 3's own parts under the theme's GTK 3 twin, read back from
// the screen. One window holds a header bar with a suggested and a
// destructive button, a menu bar, a toolbar with a toggle tool button that
// is on, a notebook, a switch, a level bar, a scale, a progress bar, a spin
// button, a combo box, a link button, check and radio buttons and a menu
// button with its popover menu; the menu bar's View menu (a check item and
// a radio item that are on) and the popover are opened in turn. The window
// is shot with the keyboard focus and again without it (GTK 3's
// :backdrop), which takes a window manager that reports the focus; the
// test's script runs one.
//
//   gtk3_parts OUT_DIR [--report]
//
// Checks, each fault printed on a line of its own:
//   leftovers  no pixel of the default theme's accents (within 2 levels) or
//              of its background #f6f5f4 (exactly) in any shot;
//   stripe     the popover shows nothing of the menu's icon column;
//   marks      every check and radio mark that is on (menu items, popover
//              items, buttons) has dark pixels;
//   contrast   every button label of the header bar and the toolbar, in
//              every state, against its body on the screen reaches 4.5:1;
//   focus      the keyboard focus changes pixels on every focusable part;
//   tab        the current notebook tab differs from the others;
//   backdrop   the window without the focus is the window with it, pixel
//              for pixel, with the popover closed and open.
// Shots land in OUT_DIR as parts-*.png. With --report the faults are
// counted and printed but the exit status is 0 (for the default theme's
// run, which the shots are put beside). Exit status: 0 no fault, 1 faults,
// 2 the window could not be set up.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// ---- Pixels.
struct Shot {
  int width = 0, height = 0;
  std::vector<unsigned> pixels;  // 0xRRGGBB
  unsigned at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// What GTK has to do now, at most a few thousand dispatches: a source that
// is always ready (a frame clock that runs late on a busy machine) must not
// keep the test here.
void drain() {
  for (int i = 0; i < 5000 && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
}

void settle(int rounds = 6) {
  for (int i = 0; i < rounds; ++i) {
    gdk_display_flush(gdk_display_get_default());
    drain();
    g_usleep(25000);
  }
  drain();
}

// Each step on standard error with the time it began, so that a run that
// is stopped says where it was.
void step(const std::string& what) {
  static const gint64 start = g_get_monotonic_time();
  std::fprintf(stderr, "gtk3_parts: %5.1f s: %s\n", double(g_get_monotonic_time() - start) / G_USEC_PER_SEC,
               what.c_str());
}

// A rectangle of the screen, in root coordinates.
struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

Area area_of(GtkWidget* widget, int grow = 0) {
  GtkAllocation a;
  gtk_widget_get_allocation(widget, &a);
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  int wx = 0, wy = 0;
  gtk_widget_translate_coordinates(widget, top, 0, 0, &wx, &wy);
  int ox = 0, oy = 0;
  gdk_window_get_origin(gtk_widget_get_window(top), &ox, &oy);
  return {ox + wx - grow, oy + wy - grow, a.width + 2 * grow, a.height + 2 * grow};
}

Shot shoot(const Area& area) {
  Shot shot;
  GdkPixbuf* pixbuf =
      gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.x, area.y, area.width, area.height);
  if (pixbuf == nullptr) return shot;
  shot.width = gdk_pixbuf_get_width(pixbuf);
  shot.height = gdk_pixbuf_get_height(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf), channels = gdk_pixbuf_get_n_channels(pixbuf);
  const guchar* data = gdk_pixbuf_get_pixels(pixbuf);
  shot.pixels.resize(static_cast<size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const guchar* p = data + y * stride + x * channels;
      shot.pixels[static_cast<size_t>(y) * shot.width + x] = (p[0] << 16) | (p[1] << 8) | p[2];
    }
  g_object_unref(pixbuf);
  return shot;
}

std::string out_dir;
void save(const Shot& shot, const char* name) {
  if (shot.width == 0) return;
  std::vector<guchar> rgb(static_cast<size_t>(shot.width) * shot.height * 3);
  for (size_t i = 0; i < shot.pixels.size(); ++i) {
    rgb[3 * i] = (shot.pixels[i] >> 16) & 0xff;
    rgb[3 * i + 1] = (shot.pixels[i] >> 8) & 0xff;
    rgb[3 * i + 2] = shot.pixels[i] & 0xff;
  }
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, FALSE, 8, shot.width, shot.height,
                                               shot.width * 3, nullptr, nullptr);
  std::string file = name;
  for (char& c : file)
    if (!g_ascii_isalnum(c)) c = '-';
  const std::string path = out_dir + "/parts-" + file + ".png";
  gdk_pixbuf_save(pixbuf, path.c_str(), "png", nullptr, NULL);
  g_object_unref(pixbuf);
}

int channel(unsigned c, int shift) { return static_cast<int>((c >> shift) & 0xff); }
int distance(unsigned a, unsigned b) {
  int most = 0;
  for (int shift : {0, 8, 16}) most = std::max(most, std::abs(channel(a, shift) - channel(b, shift)));
  return most;
}
int luma(unsigned c) { return (30 * channel(c, 16) + 59 * channel(c, 8) + 11 * channel(c, 0)) / 100; }

double luminance(double r, double g, double b) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
double contrast(double l1, double l2) { return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05); }
double luminance_of(unsigned c) {
  return luminance(channel(c, 16) / 255.0, channel(c, 8) / 255.0, channel(c, 0) / 255.0);
}

// ---- Faults.
int faults = 0;
void fault(const char* check, const std::string& what) {
  std::printf("%-9s %s\n", check, what.c_str());
  ++faults;
}
// What a check measured where it found no fault, for the log.
void passed(const char* check, const std::string& what) { std::printf("ok %-9s %s\n", check, what.c_str()); }

// The default theme's accents and its background; the look's own greys lie
// near the background, so that one counts only exactly.
constexpr unsigned kAccents[] = {0x3584e4, 0x15539e, 0x1c71d8, 0x1a5fb4, 0xe01b24, 0xc01c28};
constexpr unsigned kDefaultBackground = 0xf6f5f4;
// The menu's icon column and its separator line.
constexpr unsigned kStripe[] = {0xe9edf9, 0xcfd7ef};

int leftover_total = 0;
void check_leftovers(const Shot& shot, const char* name) {
  int count = 0, first_x = -1, first_y = -1;
  unsigned first = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const unsigned c = shot.at(x, y);
      bool hit = c == kDefaultBackground;
      for (unsigned accent : kAccents) hit = hit || distance(c, accent) <= 2;
      if (!hit) continue;
      if (count++ == 0) first_x = x, first_y = y, first = c;
    }
  leftover_total += count;
  if (count == 0) passed("leftovers", std::string(name) + ": no pixel of the default theme");
  if (count > 0)
    fault(
        "leftovers", std::string(name) + ": " + std::to_string(count) + " pixels of the default theme, the first #" +
                         [&] {
                           char hex[8];
                           std::snprintf(hex, sizeof hex, "%06x", first);
                           return std::string(hex);
                         }() +
                         " at (" + std::to_string(first_x) + ", " + std::to_string(first_y) + ")");
}

// Pixels of the shot inside a widget's area.
int count_in(const Shot& shot, const Area& shot_area, const Area& part, const std::function<bool(unsigned)>& test) {
  int count = 0;
  for (int y = part.y; y < part.y + part.height; ++y)
    for (int x = part.x; x < part.x + part.width; ++x) {
      const int sx = x - shot_area.x, sy = y - shot_area.y;
      if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height) continue;
      if (test(shot.at(sx, sy))) ++count;
    }
  return count;
}

// ---- Widgets.
GtkWidget* find_descendant(GtkWidget* widget, const std::function<bool(GtkWidget*)>& test) {
  if (test(widget)) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GtkWidget* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* l = children; l != nullptr && found == nullptr; l = l->next)
    found = find_descendant(GTK_WIDGET(l->data), test);
  g_list_free(children);
  // Internal children (a menu item's label) are not listed: walk them too.
  if (found == nullptr) {
    std::vector<GtkWidget*> all;
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) { static_cast<std::vector<GtkWidget*>*>(data)->push_back(child); }, &all);
    for (GtkWidget* child : all)
      if ((found = find_descendant(child, test)) != nullptr) break;
  }
  return found;
}

GtkWidget* label_in(GtkWidget* widget) {
  return find_descendant(widget, [](GtkWidget* w) { return GTK_IS_LABEL(w) && gtk_widget_get_mapped(w); });
}

GtkWidget* labelled(GtkWidget* root, const char* type_name, const char* text) {
  return find_descendant(root, [&](GtkWidget* w) {
    if (std::strcmp(G_OBJECT_TYPE_NAME(w), type_name) != 0) return false;
    GtkWidget* label = label_in(w);
    return label != nullptr && std::strcmp(gtk_label_get_text(GTK_LABEL(label)), text) == 0;
  });
}

struct Parts {
  GtkWidget* window;
  GtkWidget *cancel, *save, *remove;
  GtkWidget *menubar, *view_item, *view_menu, *grid_item, *large_item;
  GtkWidget *bold, *open;
  GtkWidget* notebook;
  GtkWidget *toggle, *level, *scale, *progress, *spin, *combo, *link, *check, *radio, *mixed, *entry;
  GtkWidget *menu_button, *popover;
  GtkWidget* other;  // the window that takes the focus away
};

GtkWidget* header_button(GtkWidget* bar, const char* text, const char* style_class, bool end) {
  GtkWidget* button = gtk_button_new_with_label(text);
  if (style_class != nullptr) gtk_style_context_add_class(gtk_widget_get_style_context(button), style_class);
  if (end)
    gtk_header_bar_pack_end(GTK_HEADER_BAR(bar), button);
  else
    gtk_header_bar_pack_start(GTK_HEADER_BAR(bar), button);
  return button;
}

GtkWidget* build_menubar(Parts* p) {
  GtkWidget* bar = gtk_menu_bar_new();
  p->view_item = gtk_menu_item_new_with_label("View");
  p->view_menu = gtk_menu_new();
  p->grid_item = gtk_check_menu_item_new_with_label("Show grid");
  gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(p->grid_item), TRUE);
  GtkWidget* rulers = gtk_check_menu_item_new_with_label("Show rulers");
  GtkWidget* small = gtk_radio_menu_item_new_with_label(nullptr, "Small icons");
  p->large_item = gtk_radio_menu_item_new_with_label_from_widget(GTK_RADIO_MENU_ITEM(small), "Large icons");
  gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(p->large_item), TRUE);
  for (GtkWidget* item : {p->grid_item, rulers, gtk_separator_menu_item_new(), small, p->large_item,
                          gtk_menu_item_new_with_label("Full screen")})
    gtk_menu_shell_append(GTK_MENU_SHELL(p->view_menu), item);
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(p->view_item), p->view_menu);
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_label("File"));
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), p->view_item);
  gtk_widget_show_all(p->view_menu);
  return bar;
}

GtkWidget* build_toolbar(Parts* p) {
  GtkWidget* bar = gtk_toolbar_new();
  gtk_toolbar_set_style(GTK_TOOLBAR(bar), GTK_TOOLBAR_TEXT);
  GtkToolItem* open = gtk_tool_button_new(nullptr, "Open");
  GtkToolItem* bold = gtk_toggle_tool_button_new();
  gtk_tool_button_set_label(GTK_TOOL_BUTTON(bold), "Bold");
  gtk_toggle_tool_button_set_active(GTK_TOGGLE_TOOL_BUTTON(bold), TRUE);
  GtkToolItem* italic = gtk_toggle_tool_button_new();
  gtk_tool_button_set_label(GTK_TOOL_BUTTON(italic), "Italic");
  for (GtkToolItem* item : {open, bold, italic}) gtk_toolbar_insert(GTK_TOOLBAR(bar), item, -1);
  // The buttons inside the tool items take the focus and the states.
  p->open = gtk_bin_get_child(GTK_BIN(open));
  p->bold = gtk_bin_get_child(GTK_BIN(bold));
  for (GtkWidget* b : {p->open, p->bold}) gtk_widget_set_can_focus(b, TRUE);
  return bar;
}

GtkWidget* build_popover(Parts* p) {
  GSimpleActionGroup* actions = g_simple_action_group_new();
  GSimpleAction* grid = g_simple_action_new_stateful("grid", nullptr, g_variant_new_boolean(TRUE));
  GSimpleAction* size = g_simple_action_new_stateful("size", G_VARIANT_TYPE_STRING, g_variant_new_string("large"));
  GSimpleAction* quit = g_simple_action_new("quit", nullptr);
  for (GSimpleAction* a : {grid, size, quit}) {
    g_action_map_add_action(G_ACTION_MAP(actions), G_ACTION(a));
    g_object_unref(a);
  }
  gtk_widget_insert_action_group(p->window, "parts", G_ACTION_GROUP(actions));
  g_object_unref(actions);
  GMenu* menu = g_menu_new();
  g_menu_append(menu, "Show grid", "parts.grid");
  g_menu_append(menu, "Small icons", "parts.size::small");
  g_menu_append(menu, "Large icons", "parts.size::large");
  g_menu_append(menu, "Quit", "parts.quit");
  p->menu_button = gtk_menu_button_new();
  gtk_button_set_label(GTK_BUTTON(p->menu_button), "Menu");
  gtk_menu_button_set_use_popover(GTK_MENU_BUTTON(p->menu_button), TRUE);
  gtk_menu_button_set_menu_model(GTK_MENU_BUTTON(p->menu_button), G_MENU_MODEL(menu));
  g_object_unref(menu);
  p->popover = GTK_WIDGET(gtk_menu_button_get_popover(GTK_MENU_BUTTON(p->menu_button)));
  gtk_popover_set_position(GTK_POPOVER(p->popover), GTK_POS_RIGHT);
  // Open while the window loses the focus (GTK animates it in only when
  // animations are on, and the test turns them off).
  gtk_popover_set_modal(GTK_POPOVER(p->popover), FALSE);
  return p->menu_button;
}

void build(Parts* p) {
  p->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(p->window), "Vernisk parts");
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_container_add(GTK_CONTAINER(p->window), box);

  GtkWidget* header = gtk_header_bar_new();
  gtk_header_bar_set_title(GTK_HEADER_BAR(header), "Parts");
  p->cancel = header_button(header, "Cancel", nullptr, false);
  p->save = header_button(header, "Save", "suggested-action", true);
  p->remove = header_button(header, "Delete", "destructive-action", true);
  gtk_box_pack_start(GTK_BOX(box), header, FALSE, FALSE, 0);
  p->menubar = build_menubar(p);
  gtk_box_pack_start(GTK_BOX(box), p->menubar, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), build_toolbar(p), FALSE, FALSE, 0);

  GtkWidget* grid = gtk_grid_new();
  gtk_grid_set_row_spacing(GTK_GRID(grid), 8);
  gtk_grid_set_column_spacing(GTK_GRID(grid), 12);
  gtk_container_set_border_width(GTK_CONTAINER(grid), 12);
  gtk_box_pack_start(GTK_BOX(box), grid, TRUE, TRUE, 0);

  p->notebook = gtk_notebook_new();
  for (const char* name : {"General", "Colours", "Fonts"})
    gtk_notebook_append_page(GTK_NOTEBOOK(p->notebook), gtk_label_new(name), gtk_label_new(name));
  gtk_widget_set_size_request(p->notebook, 260, 90);
  gtk_grid_attach(GTK_GRID(grid), p->notebook, 0, 0, 2, 1);

  p->toggle = gtk_switch_new();
  gtk_switch_set_active(GTK_SWITCH(p->toggle), TRUE);
  gtk_widget_set_halign(p->toggle, GTK_ALIGN_START);
  p->level = gtk_level_bar_new_for_interval(0, 1);
  gtk_level_bar_set_value(GTK_LEVEL_BAR(p->level), 0.6);
  p->scale = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1);
  gtk_scale_set_draw_value(GTK_SCALE(p->scale), FALSE);
  gtk_range_set_value(GTK_RANGE(p->scale), 40);
  p->progress = gtk_progress_bar_new();
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(p->progress), 0.5);
  p->spin = gtk_spin_button_new_with_range(0, 100, 1);
  gtk_spin_button_set_value(GTK_SPIN_BUTTON(p->spin), 42);
  p->combo = gtk_combo_box_text_new();
  gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(p->combo), "Choice");
  gtk_combo_box_set_active(GTK_COMBO_BOX(p->combo), 0);
  p->link = gtk_link_button_new_with_label("http://localhost/", "A link");
  p->check = gtk_check_button_new_with_label("Check");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(p->check), TRUE);
  p->radio = gtk_radio_button_new_with_label(nullptr, "Radio");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(p->radio), TRUE);
  p->mixed = gtk_check_button_new_with_label("Mixed");
  gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(p->mixed), TRUE);
  p->entry = gtk_entry_new();
  gtk_entry_set_text(GTK_ENTRY(p->entry), "Text");
  GtkWidget* rows[][2] = {{p->toggle, p->level},       {p->scale, p->progress}, {p->spin, p->combo},
                          {p->link, build_popover(p)}, {p->check, p->radio},    {p->mixed, p->entry}};
  int row = 1;
  for (auto& pair : rows) {
    for (int c = 0; c < 2; ++c) {
      gtk_widget_set_valign(pair[c], GTK_ALIGN_CENTER);
      if (pair[c] != p->toggle) gtk_widget_set_hexpand(pair[c], TRUE);
      gtk_grid_attach(GTK_GRID(grid), pair[c], c, row, 1, 1);
    }
    ++row;
  }
  // Room on the right for the popover, which opens inside the window.
  gtk_window_set_default_size(GTK_WINDOW(p->window), 520, -1);
  gtk_window_move(GTK_WINDOW(p->window), 20, 20);

  p->other = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(p->other), "Another window");
  gtk_container_add(GTK_CONTAINER(p->other), gtk_label_new("Another window"));
  gtk_window_set_default_size(GTK_WINDOW(p->other), 200, 80);
  gtk_window_move(GTK_WINDOW(p->other), 700, 600);
}

bool backdrop(GtkWidget* window) { return (gtk_widget_get_state_flags(window) & GTK_STATE_FLAG_BACKDROP) != 0; }

void present(GtkWidget* window) {
  GdkWindow* gdk_window = gtk_widget_get_window(window);
  const guint32 now = gdk_x11_get_server_time(gdk_window);
  gtk_window_present_with_time(GTK_WINDOW(window), now);
  // Asked for as a pager asks (source 2), too: a window manager that keeps
  // programs from stealing the focus may refuse a program's own request
  // when it is busy and its times run late, but not the user's tools'.
  Display* display = GDK_WINDOW_XDISPLAY(gdk_window);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = GDK_WINDOW_XID(gdk_window);
  event.xclient.message_type =
      gdk_x11_get_xatom_by_name_for_display(gdk_window_get_display(gdk_window), "_NET_ACTIVE_WINDOW");
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;
  event.xclient.data.l[1] = now;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// Presents TO and waits until WATCHED is (or is not) the focused window, as
// the window manager says; a busy window manager may drop a request, so it
// is made again every second, for at most 15 s.
bool focus_to(GtkWidget* to, GtkWidget* watched, bool focused) {
  for (int i = 0; i < 600; ++i) {
    if (i % 40 == 0) present(to);
    settle(1);
    // (GTK may still call the window active: the window manager's word
    // decides.)
    if (backdrop(watched) != focused && (!focused || gtk_window_is_active(GTK_WINDOW(watched)))) {
      settle(4);
      return true;
    }
  }
  return false;
}

// ---- The checks.

// Dark enough to be a mark: the tick and the dot, not the box's grey outline.
bool dark(unsigned c) { return luma(c) < 120; }

// The mark of a check or radio item or button.
void check_mark(const Shot& shot, const Area& shot_area, GtkWidget* part, const char* name) {
  GtkWidget* label = label_in(part);
  const Area whole = area_of(part);
  // Beside the label, on either side (a popover's items have their marks
  // at the end).
  Area before = whole, after = whole;
  after.width = 0;
  if (label != nullptr) {
    const Area l = area_of(label);
    before.width = l.x - 1 - whole.x;
    after.x = l.x + l.width + 1;
    after.width = whole.x + whole.width - after.x;
  }
  const int count = count_in(shot, shot_area, before, dark) + count_in(shot, shot_area, after, dark);
  if (count == 0)
    fault("marks", std::string(name) + ": no dark pixel where its mark is");
  else
    passed("marks", std::string(name) + ": " + std::to_string(count) + " dark pixels where its mark is");
}

GtkWidget* model_button(GtkWidget* popover, const char* text) { return labelled(popover, "GtkModelButton", text); }

void check_stripe(const Shot& shot, const char* name) {
  int count = 0;
  for (unsigned c : shot.pixels)
    for (unsigned s : kStripe)
      if (distance(c, s) <= 2) ++count;
  if (count > 0)
    fault("stripe", std::string(name) + ": " + std::to_string(count) + " pixels of the menu's icon column");
  else
    passed("stripe", std::string(name) + ": no pixel of the menu's icon column");
}

// A button's label against its body as the screen shows it, in each state.
void check_contrast(GtkWidget* button, const char* name) {
  struct Case {
    const char* state;
    GtkStateFlags flags;
  } cases[] = {{"normal", GTK_STATE_FLAG_NORMAL},
               {"hover", GTK_STATE_FLAG_PRELIGHT},
               {"pressed", GtkStateFlags(GTK_STATE_FLAG_PRELIGHT | GTK_STATE_FLAG_ACTIVE)}};
  GtkWidget* label = label_in(button);
  for (const Case& c : cases) {
    gtk_widget_set_state_flags(button, c.flags, FALSE);
    settle(3);
    GdkRGBA text;
    gtk_style_context_get_color(gtk_widget_get_style_context(label), gtk_widget_get_state_flags(label), &text);
    const double text_l = luminance(text.red, text.green, text.blue);
    const Area b = area_of(button), l = area_of(label);
    const Shot shot = shoot(b);
    save(shot, (std::string("button-") + name + "-" + c.state).c_str());
    check_leftovers(shot, (std::string(name) + " button, " + c.state).c_str());
    // The body beside the label, from a quarter to three quarters of the
    // height (away from the border and the halo).
    double worst = 100;
    for (int y = b.height / 4; y <= b.height * 3 / 4; ++y)
      for (int x : {l.x - b.x - 3, l.x - b.x + l.width + 2})
        if (x > 1 && x < b.width - 2) worst = std::min(worst, contrast(text_l, luminance_of(shot.at(x, y))));
    char what[160];
    std::snprintf(what, sizeof what, "%s button, %s: its label against its body %.2f:1", name, c.state, worst);
    if (worst < 4.5)
      fault("contrast", what);
    else
      passed("contrast", what);
    gtk_widget_unset_state_flags(button, c.flags);
  }
  settle(2);
}

void check_focus(Parts* p, GtkWidget* part, const char* name) {
  gtk_window_set_focus(GTK_WINDOW(p->window), nullptr);
  settle(3);
  const Area a = area_of(part, 3);
  const Shot before = shoot(a);
  gtk_widget_grab_focus(part);
  gtk_window_set_focus_visible(GTK_WINDOW(p->window), TRUE);
  settle(4);
  const Shot after = shoot(a);
  int changed = 0;
  for (size_t i = 0; i < before.pixels.size() && i < after.pixels.size(); ++i)
    if (before.pixels[i] != after.pixels[i]) ++changed;
  save(after, (std::string("focus-") + name).c_str());
  check_leftovers(after, (std::string(name) + ", focused").c_str());
  if (changed > 0) passed("focus", std::string(name) + ": " + std::to_string(changed) + " pixels change");
  if (changed == 0)
    fault("focus", std::string(name) + ": no pixel changes when it takes the keyboard focus" +
                       (gtk_widget_has_visible_focus(part) ? "" : " (it did not take it)"));
}

void check_tabs(const Shot& shot, const Area& shot_area, GtkWidget* notebook) {
  // The ring round each tab's label, inside its tab.
  std::vector<std::vector<unsigned>> rings;
  for (int i = 0; i < 3; ++i) {
    GtkWidget* label =
        gtk_notebook_get_tab_label(GTK_NOTEBOOK(notebook), gtk_notebook_get_nth_page(GTK_NOTEBOOK(notebook), i));
    const Area l = area_of(label);
    std::vector<unsigned> ring;
    for (int y = l.y - 3; y < l.y + l.height + 3; ++y)
      for (int x = l.x - 3; x < l.x + 3 + 40; ++x) {
        const bool inside = y >= l.y && y < l.y + l.height && x >= l.x - 1;
        if (!inside) ring.push_back(shot.at(x - shot_area.x, y - shot_area.y));
      }
    rings.push_back(ring);
  }
  const int current = gtk_notebook_get_current_page(GTK_NOTEBOOK(notebook));
  for (int i = 0; i < 3; ++i) {
    if (i == current) continue;
    int differ = 0;
    for (size_t k = 0; k < rings[i].size(); ++k)
      if (distance(rings[i][k], rings[current][k]) > 8) ++differ;
    const std::string what = "the current tab and tab " + std::to_string(i + 1) + " differ in " +
                             std::to_string(differ) + " pixels round their labels";
    if (differ < 20)
      fault("tab", what);
    else
      passed("tab", what);
  }
}

int compare(const Shot& a, const Shot& b) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
  int differ = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    if (a.pixels[i] != b.pixels[i]) ++differ;
  return differ;
}

Area window_area(GtkWidget* window) { return area_of(window); }

// Opens a menu bar's menu below its item, as a click on the item does; the
// menu shows from the event that triggers it, here one made up.
void open_submenu(GtkWidget* bar, GtkWidget* item, GtkWidget* menu) {
  // As the menu bar shows its open item (selecting it would open the menu
  // without an event).
  gtk_widget_set_state_flags(item, GTK_STATE_FLAG_PRELIGHT, FALSE);
  (void)bar;
  GdkWindow* window = gtk_widget_get_window(item);
  GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
  event->button.window = GDK_WINDOW(g_object_ref(window));
  event->button.time = gdk_x11_get_server_time(window);
  event->button.button = 1;
  gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
  gtk_menu_popup_at_widget(GTK_MENU(menu), item, GDK_GRAVITY_SOUTH_WEST, GDK_GRAVITY_NORTH_WEST, event);
  gdk_event_free(event);
}

// The View menu open, its items' marks; the menu's own window is shot.
Shot open_menu(Parts* p, const char* name) {
  open_submenu(p->menubar, p->view_item, p->view_menu);
  for (int i = 0; i < 80 && !gtk_widget_get_mapped(p->view_menu); ++i) settle(1);
  settle(6);
  const Area menu_area = area_of(gtk_widget_get_toplevel(p->view_menu));
  const Shot shot = shoot(menu_area);
  save(shot, name);
  check_leftovers(shot, name);
  check_mark(shot, menu_area, p->grid_item, (std::string(name) + ": the check item").c_str());
  check_mark(shot, menu_area, p->large_item, (std::string(name) + ": the radio item").c_str());
  gtk_menu_popdown(GTK_MENU(p->view_menu));
  gtk_widget_unset_state_flags(p->view_item, GTK_STATE_FLAG_PRELIGHT);
  settle(6);
  return shot;
}

// The popover open inside the window: the whole window is shot.
Shot with_popover(Parts* p, const char* name) {
  gtk_popover_popup(GTK_POPOVER(p->popover));
  for (int i = 0; i < 80 && !gtk_widget_get_mapped(p->popover); ++i) settle(1);
  // Nothing focused, so that the window shows the same with and without
  // the focus.
  gtk_window_set_focus(GTK_WINDOW(p->window), nullptr);
  settle(8);
  const Area window = window_area(p->window);
  const Shot shot = shoot(window);
  save(shot, name);
  check_leftovers(shot, name);
  const Area pop = area_of(p->popover);
  const Shot popover = shoot(pop);
  check_stripe(popover, name);
  for (const char* item : {"Show grid", "Large icons"}) {
    GtkWidget* button = model_button(p->popover, item);
    if (button == nullptr)
      fault("marks", std::string(name) + ": no item \"" + item + "\" in the popover");
    else
      check_mark(shot, window, button, (std::string(name) + ": \"" + item + "\"").c_str());
  }
  return shot;
}

void close_popover(Parts* p) {
  gtk_popover_popdown(GTK_POPOVER(p->popover));
  settle(6);
}

Shot plain_window(Parts* p, const char* name) {
  gtk_window_set_focus(GTK_WINDOW(p->window), nullptr);
  settle(6);
  const Area window = window_area(p->window);
  const Shot shot = shoot(window);
  save(shot, name);
  check_leftovers(shot, name);
  return shot;
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: gtk3_parts OUT_DIR [--report]\n");
    return 2;
  }
  out_dir = argv[1];
  const bool report = argc > 2 && std::strcmp(argv[2], "--report") == 0;
  g_object_set(gtk_settings_get_default(), "gtk-font-name", "Liberation Sans 10", "gtk-cursor-blink", FALSE,
               "gtk-enable-animations", FALSE, "gtk-xft-antialias", 1, "gtk-xft-hinting", 1, "gtk-xft-hintstyle",
               "hintslight", NULL);

  step("building the window");
  Parts p{};
  build(&p);
  // The other window is up first; the parts' window then takes the focus,
  // and later gives it back to the other one.
  gtk_widget_show_all(p.other);
  settle(4);
  gtk_widget_show_all(p.window);
  step("giving the window the focus");
  if (!focus_to(p.window, p.window, true)) {
    std::fprintf(stderr, "gtk3_parts: the window did not take the focus (is a window manager running?)\n");
    return 2;
  }
  // The pointer off the windows, where it lights nothing up.
  GdkScreen* screen = gdk_screen_get_default();
  GdkWindow* root = gdk_screen_get_root_window(screen);
  gdk_device_warp(gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())), screen,
                  gdk_window_get_width(root) - 1, gdk_window_get_height(root) - 1);
  settle(3);

  struct Named {
    GtkWidget* button;
    const char* name;
  };
  for (const Named& b :
       {Named{p.cancel, "Cancel"}, Named{p.save, "Save (suggested)"}, Named{p.remove, "Delete (destructive)"},
        Named{p.open, "Open (tool)"}, Named{p.bold, "Bold (tool, on)"}}) {
    step(std::string("the contrast of ") + b.name);
    check_contrast(b.button, b.name);
  }
  for (const Named& f :
       {Named{p.cancel, "Cancel"}, Named{p.save, "Save"}, Named{p.remove, "Delete"}, Named{p.open, "the tool button"},
        Named{p.bold, "the toggle tool button"}, Named{p.notebook, "the notebook"}, Named{p.toggle, "the switch"},
        Named{p.scale, "the scale"}, Named{p.spin, "the spin button"}, Named{p.combo, "the combo box"},
        Named{p.link, "the link button"}, Named{p.menu_button, "the menu button"}, Named{p.check, "the check button"},
        Named{p.radio, "the radio button"}, Named{p.mixed, "the mixed check button"}, Named{p.entry, "the entry"}}) {
    step(std::string("the focus of ") + f.name);
    check_focus(&p, f.button, f.name);
  }

  // The spin button's text selected, then the focus elsewhere: its
  // selection without the focus.
  gtk_widget_grab_focus(p.spin);
  gtk_editable_select_region(GTK_EDITABLE(p.spin), 0, -1);
  settle(3);

  // Focused.
  step("the window with the focus");
  const Shot focused = plain_window(&p, "focused");
  const Area window = window_area(p.window);
  check_tabs(focused, window, p.notebook);
  check_mark(focused, window, p.check, "the check button");
  check_mark(focused, window, p.radio, "the radio button");
  step("the menu");
  open_menu(&p, "menu");
  step("the popover");
  const Shot focused_popover = with_popover(&p, "popover");
  close_popover(&p);

  // Without the focus.
  step("giving the focus to the other window");
  if (!focus_to(p.other, p.window, false)) {
    std::fprintf(stderr, "gtk3_parts: the window did not lose the focus to another one (active %d, backdrop %d)\n",
                 gtk_window_is_active(GTK_WINDOW(p.window)), backdrop(p.window));
    return 2;
  }
  const Shot unfocused = plain_window(&p, "backdrop");
  const int differ = compare(focused, unfocused);
  if (differ > 0)
    fault("backdrop", "the window without the focus differs in " + std::to_string(differ) + " pixels");
  else
    passed("backdrop", "the window without the focus is the window with it");
  step("the popover without the focus");
  const Shot unfocused_popover = with_popover(&p, "popover-backdrop");
  const int differ_popover = compare(focused_popover, unfocused_popover);
  if (differ_popover == 0) passed("backdrop", "so it is with the popover open");
  if (differ_popover > 0)
    fault("backdrop", "with the popover open, the window without the focus differs in " +
                          std::to_string(differ_popover) + " pixels");
  close_popover(&p);

  step("done");
  std::printf("%d pixels of the default theme in all shots; %d faults\n", leftover_total, faults);
  return faults == 0 || report ? 0 : 1;
}
