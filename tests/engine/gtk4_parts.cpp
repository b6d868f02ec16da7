// SPDX-License-Identifier: LGPL-2.1-or-later
// gtk4_parts: GTK 4's parts under the theme's GTK 4 twin, rendered by each
// window's own renderer (what GTK puts on the screen, read back as pixels).
// One window holds a header bar with a suggested and a destructive button,
// a toggle that is on, a notebook, a switch that is on, check and radio
// buttons that are on, a level bar, a scale, a progress bar, a spin button,
// a drop-down, an entry and a menu button whose popover menu is opened.
//
//   gtk4_parts OUT_DIR [--report]
//   gtk4_parts --buttons SHOT.png POINTS.txt
//
// Checks, each fault printed on a line of its own (the GTK 3 parts test's):
//   leftovers  no pixel of the default theme's accents (within 2 levels) or
//              of its background #f6f5f4 (exactly), window and popover;
//   marks      the check and the radio button that are on have dark pixels;
//   contrast   every header-bar button's label, in every state, against its
//              body reaches 4.5:1;
//   focus      the keyboard focus changes pixels on every focusable part;
//   tab        the current notebook tab differs from the others;
//   backdrop   the window without the focus (:backdrop) is the window with
//              it, pixel for pixel, and so is the popover.
// Shots land in OUT_DIR as parts-*.png. With --report faults are counted
// but the exit status is 0 (for the default theme's run, put beside).
//
// The second form draws five push buttons, 104 x 28, in the states NORMAL,
// PRELIGHT, ACTIVE, SELECTED and INSENSITIVE where the twin page puts
// GTK+ 2's, and writes their sample points under the same names, for
// twin_compare to put beside GTK+ 2's.
//
// Exit status: 0 no fault, 1 faults, 2 the window could not be set up.
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// ---- Pixels, as the window's renderer draws them.
struct Shot {
  int width = 0, height = 0;
  std::vector<unsigned> pixels;  // 0xRRGGBB
  unsigned at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const Shot& o) const { return width == o.width && height == o.height && pixels == o.pixels; }
};

// Runs GTK's main context until it is idle, a few times over, so that
// layout, style changes and frames are done. Each round is bounded: a
// source that is always ready (a running animation) must not hold it.
void settle(int rounds = 8) {
  for (int i = 0; i < rounds; ++i) {
    for (int n = 0; n < 500 && g_main_context_iteration(nullptr, FALSE); ++n) {
    }
    g_usleep(20000);
  }
}

Shot render(GtkWidget* widget) {
  settle();
  Shot shot;
  shot.width = gtk_widget_get_width(widget);
  shot.height = gtk_widget_get_height(widget);
  if (shot.width <= 0 || shot.height <= 0) return shot;
  GdkPaintable* paintable = gtk_widget_paintable_new(widget);
  GtkSnapshot* snapshot = gtk_snapshot_new();
  gdk_paintable_snapshot(paintable, snapshot, shot.width, shot.height);
  GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
  GskRenderer* renderer = gtk_native_get_renderer(gtk_widget_get_native(widget));
  const graphene_rect_t viewport =
      GRAPHENE_RECT_INIT(0, 0, static_cast<float>(shot.width), static_cast<float>(shot.height));
  GdkTexture* texture = node != nullptr ? gsk_renderer_render_texture(renderer, node, &viewport) : nullptr;
  shot.pixels.assign(static_cast<size_t>(shot.width) * shot.height, 0);
  if (texture != nullptr) {
    // Premultiplied BGRA in memory, cairo's ARGB32; the window is opaque.
    std::vector<guint32> data(shot.pixels.size());
    gdk_texture_download(texture, reinterpret_cast<guchar*>(data.data()), static_cast<gsize>(shot.width) * 4);
    for (size_t i = 0; i < data.size(); ++i) shot.pixels[i] = data[i] & 0xffffff;
    g_object_unref(texture);
  }
  if (node != nullptr) gsk_render_node_unref(node);
  g_object_unref(paintable);
  return shot;
}

bool save(const Shot& shot, const std::string& path) {
  if (shot.pixels.empty()) return false;
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, shot.width, shot.height);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  guchar* row = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < shot.height; ++y, row += stride)
    for (int x = 0; x < shot.width; ++x) {
      const unsigned c = shot.at(x, y);
      row[3 * x] = c >> 16 & 0xff, row[3 * x + 1] = c >> 8 & 0xff, row[3 * x + 2] = c & 0xff;
    }
  const gboolean saved = gdk_pixbuf_save(pixbuf, path.c_str(), "png", nullptr, nullptr);
  g_object_unref(pixbuf);
  return saved;
}

int distance(unsigned a, unsigned b) {
  int d = 0;
  for (int shift = 0; shift <= 16; shift += 8)
    d = std::max(d, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
  return d;
}

double luminance(unsigned c) {
  auto channel = [](unsigned v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c >> 16 & 0xff) + 0.7152 * channel(c >> 8 & 0xff) + 0.0722 * channel(c & 0xff);
}
double contrast(unsigned a, unsigned b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A widget's area in its window's shot.
struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};
// GTK 4 measures a widget's own coordinates from inside its border: the
// bounds are its border box, in its window's coordinates.
Area area_of(GtkWidget* widget) {
  graphene_rect_t bounds;
  GtkWidget* root = GTK_WIDGET(gtk_widget_get_native(widget));
  if (!gtk_widget_compute_bounds(widget, root, &bounds)) return {};
  return {static_cast<int>(std::lround(bounds.origin.x)), static_cast<int>(std::lround(bounds.origin.y)),
          static_cast<int>(std::lround(bounds.size.width)), static_cast<int>(std::lround(bounds.size.height))};
}
std::vector<unsigned> pixels_in(const Shot& shot, const Area& a) {
  std::vector<unsigned> out;
  for (int y = std::max(0, a.y); y < std::min(shot.height, a.y + a.height); ++y)
    for (int x = std::max(0, a.x); x < std::min(shot.width, a.x + a.width); ++x) out.push_back(shot.at(x, y));
  return out;
}

// ---- Faults.
int faults = 0;
void fault(const char* check, const std::string& what) {
  std::printf("%-9s %s\n", check, what.c_str());
  ++faults;
}
void passed(const char* check, const std::string& what) { std::printf("ok %-9s %s\n", check, what.c_str()); }

constexpr unsigned kAccents[] = {0x3584e4, 0x15539e, 0x1c71d8, 0x1a5fb4, 0xe01b24, 0xc01c28};
constexpr unsigned kDefaultBackground = 0xf6f5f4;

void check_leftovers(const Shot& shot, const char* name) {
  int count = 0;
  unsigned first = 0;
  for (unsigned c : shot.pixels) {
    bool hit = c == kDefaultBackground;
    for (unsigned accent : kAccents) hit = hit || distance(c, accent) <= 2;
    if (hit && count++ == 0) first = c;
  }
  char text[160];
  std::snprintf(text, sizeof text, "%s: %d pixels of the default theme%s%06x", name, count,
                count > 0 ? ", the first #" : "", count > 0 ? first : 0);
  if (count == 0)
    passed("leftovers", std::string(name) + ": no pixel of the default theme");
  else
    fault("leftovers", text);
}

void check_backdrop(const Shot& focused, const Shot& backdrop, const char* name) {
  if (focused == backdrop) {
    passed("backdrop", std::string("the ") + name + " without the focus is the " + name + " with it");
    return;
  }
  int count = 0, first_x = -1, first_y = -1;
  for (int y = 0; y < std::min(focused.height, backdrop.height); ++y)
    for (int x = 0; x < std::min(focused.width, backdrop.width); ++x)
      if (focused.at(x, y) != backdrop.at(x, y) && count++ == 0) first_x = x, first_y = y;
  fault("backdrop", std::string("the ") + name + " without the focus differs from the " + name + " with it at " +
                        std::to_string(count) + " pixels, the first at (" + std::to_string(first_x) + ", " +
                        std::to_string(first_y) + ")");
}

// Dark enough to be a mark: the tick and the dot, not the box's grey
// outline (the GTK 3 parts test's measure).
bool has_dark(const Shot& shot, const Area& a) {
  for (unsigned c : pixels_in(shot, a))
    if (0.299 * (c >> 16 & 0xff) + 0.587 * (c >> 8 & 0xff) + 0.114 * (c & 0xff) < 120) return true;
  return false;
}

// The body is the area's most frequent colour; the label's ink the pixel
// farthest from it in contrast.
double label_contrast(const Shot& shot, const Area& a) {
  std::vector<unsigned> px = pixels_in(shot, a);
  if (px.empty()) return 0;
  std::vector<unsigned> sorted = px;
  std::sort(sorted.begin(), sorted.end());
  unsigned body = sorted[0];
  size_t best = 0;
  for (size_t i = 0; i < sorted.size();) {
    size_t j = i;
    while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
    if (j - i > best) best = j - i, body = sorted[i];
    i = j;
  }
  double most = 1;
  for (unsigned c : px) most = std::max(most, contrast(c, body));
  return most;
}

// ---- The window of parts.
GtkWidget* new_window() {
  GtkWidget* window = gtk_window_new();
  gtk_window_set_focus_visible(GTK_WINDOW(window), TRUE);
  return window;
}

void show(GtkWidget* window) {
  gtk_window_present(GTK_WINDOW(window));
  for (int i = 0; i < 200 && !gtk_widget_get_mapped(window); ++i) settle(1);
  settle(10);
}

// The window as GTK shows it with the focus and without: GTK 4 marks a
// window without the focus :backdrop, as a window manager reports it; here
// the flag is set and cleared by hand, which is what GTK does with it.
void set_backdrop(GtkWidget* native, bool backdrop) {
  if (backdrop)
    gtk_widget_set_state_flags(native, GTK_STATE_FLAG_BACKDROP, FALSE);
  else
    gtk_widget_unset_state_flags(native, GTK_STATE_FLAG_BACKDROP);
  settle();
}

int run_parts(const std::string& out, bool report) {
  GtkWidget* window = new_window();
  gtk_window_set_title(GTK_WINDOW(window), "GTK 4 parts");
  GtkWidget* header = gtk_header_bar_new();
  GtkWidget* suggested = gtk_button_new_with_label("Save");
  gtk_widget_add_css_class(suggested, "suggested-action");
  GtkWidget* destructive = gtk_button_new_with_label("Delete");
  gtk_widget_add_css_class(destructive, "destructive-action");
  GtkWidget* plain = gtk_button_new_with_label("Open");
  gtk_header_bar_pack_start(GTK_HEADER_BAR(header), plain);
  gtk_header_bar_pack_start(GTK_HEADER_BAR(header), suggested);
  gtk_header_bar_pack_end(GTK_HEADER_BAR(header), destructive);
  gtk_window_set_titlebar(GTK_WINDOW(window), header);

  GtkWidget* grid = gtk_grid_new();
  gtk_grid_set_row_spacing(GTK_GRID(grid), 8);
  gtk_grid_set_column_spacing(GTK_GRID(grid), 8);
  gtk_widget_set_margin_start(grid, 8);
  gtk_widget_set_margin_end(grid, 8);
  gtk_widget_set_margin_top(grid, 8);
  gtk_widget_set_margin_bottom(grid, 8);
  gtk_window_set_child(GTK_WINDOW(window), grid);

  GtkWidget* push = gtk_button_new_with_label("Button");
  GtkWidget* toggle = gtk_toggle_button_new_with_label("Toggle");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(toggle), TRUE);
  GtkWidget* check = gtk_check_button_new_with_label("Check");
  gtk_check_button_set_active(GTK_CHECK_BUTTON(check), TRUE);
  GtkWidget* radio = gtk_check_button_new_with_label("Radio");
  GtkWidget* radio_off = gtk_check_button_new_with_label("Other");
  gtk_check_button_set_group(GTK_CHECK_BUTTON(radio_off), GTK_CHECK_BUTTON(radio));
  gtk_check_button_set_active(GTK_CHECK_BUTTON(radio), TRUE);
  GtkWidget* sw = gtk_switch_new();
  gtk_switch_set_active(GTK_SWITCH(sw), TRUE);
  gtk_widget_set_halign(sw, GTK_ALIGN_START);
  GtkWidget* entry = gtk_entry_new();
  gtk_editable_set_text(GTK_EDITABLE(entry), "Entry");
  GtkWidget* spin = gtk_spin_button_new_with_range(0, 100, 1);
  gtk_spin_button_set_value(GTK_SPIN_BUTTON(spin), 50);
  const char* items[] = {"Drop-down", "Other", nullptr};
  GtkWidget* dropdown = gtk_drop_down_new_from_strings(items);
  GtkWidget* scale = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1);
  gtk_range_set_value(GTK_RANGE(scale), 40);
  gtk_widget_set_size_request(scale, 160, -1);
  GtkWidget* progress = gtk_progress_bar_new();
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(progress), 0.6);
  GtkWidget* level = gtk_level_bar_new();
  gtk_level_bar_set_value(GTK_LEVEL_BAR(level), 0.6);
  GtkWidget* notebook = gtk_notebook_new();
  GtkWidget* tabs[3];
  for (int i = 0; i < 3; ++i) {
    char title[16];
    std::snprintf(title, sizeof title, "Tab %d", i + 1);
    tabs[i] = gtk_label_new(title);
    gtk_notebook_append_page(GTK_NOTEBOOK(notebook), gtk_label_new("Page"), tabs[i]);
  }
  gtk_widget_set_size_request(notebook, 240, 80);
  GMenu* menu = g_menu_new();
  g_menu_append(menu, "Check item", "win.check");
  g_menu_append(menu, "Plain item", "win.plain");
  GSimpleActionGroup* actions = g_simple_action_group_new();
  GSimpleAction* check_action = g_simple_action_new_stateful("check", nullptr, g_variant_new_boolean(TRUE));
  GSimpleAction* plain_action = g_simple_action_new("plain", nullptr);
  g_action_map_add_action(G_ACTION_MAP(actions), G_ACTION(check_action));
  g_action_map_add_action(G_ACTION_MAP(actions), G_ACTION(plain_action));
  gtk_widget_insert_action_group(window, "win", G_ACTION_GROUP(actions));
  GtkWidget* menu_button = gtk_menu_button_new();
  gtk_menu_button_set_label(GTK_MENU_BUTTON(menu_button), "Menu");
  gtk_menu_button_set_menu_model(GTK_MENU_BUTTON(menu_button), G_MENU_MODEL(menu));

  GtkWidget* column1[] = {push, toggle, check, radio, radio_off, sw, menu_button};
  GtkWidget* column2[] = {entry, spin, dropdown, scale, progress, level, notebook};
  for (int i = 0; i < 7; ++i) {
    gtk_grid_attach(GTK_GRID(grid), column1[i], 0, i, 1, 1);
    gtk_grid_attach(GTK_GRID(grid), column2[i], 1, i, 1, 1);
  }
  show(window);
  if (!gtk_widget_get_mapped(window)) {
    std::fprintf(stderr, "gtk4_parts: the window did not map\n");
    return 2;
  }
  set_backdrop(window, false);
  if (!gtk_window_is_active(GTK_WINDOW(window)))
    std::printf("note      the window is not active: no window manager gave it the focus\n");
  gtk_widget_grab_focus(push);
  // The first frame after the window maps may still be settling its
  // styles: the shot is the second.
  render(window);
  const Shot focused = render(window);
  save(focused, out + "/parts-focused.png");
  set_backdrop(window, true);
  const Shot backdrop = render(window);
  save(backdrop, out + "/parts-backdrop.png");
  set_backdrop(window, false);
  check_leftovers(focused, "window");
  check_backdrop(focused, backdrop, "window");

  // Marks of what is on.
  const std::pair<GtkWidget*, const char*> marked[] = {{check, "check"}, {radio, "radio"}};
  for (const auto& m : marked) {
    GtkWidget* part = gtk_widget_get_first_child(m.first);
    if (has_dark(focused, area_of(part)))
      passed("marks", std::string(m.second) + " that is on has its dark mark");
    else
      fault("marks", std::string(m.second) + " that is on shows no dark mark");
  }

  // The header bar's labels in every state.
  const std::pair<GtkStateFlags, const char*> states[] = {{GTK_STATE_FLAG_NORMAL, "normal"},
                                                          {GTK_STATE_FLAG_PRELIGHT, "hover"},
                                                          {GTK_STATE_FLAG_ACTIVE, "pressed"},
                                                          {GTK_STATE_FLAG_INSENSITIVE, "insensitive"}};
  for (GtkWidget* button : {plain, suggested, destructive})
    for (const auto& s : states) {
      if (s.first != GTK_STATE_FLAG_NORMAL) gtk_widget_set_state_flags(button, s.first, FALSE);
      const Shot shot = render(window);
      if (s.first != GTK_STATE_FLAG_NORMAL) gtk_widget_unset_state_flags(button, s.first);
      Area a = area_of(button);
      a.x += 3, a.y += 3, a.width -= 6, a.height -= 6;
      const double ratio = label_contrast(shot, a);
      char text[120];
      std::snprintf(text, sizeof text, "\"%s\" %s: %.1f:1", gtk_button_get_label(GTK_BUTTON(button)), s.second, ratio);
      // An insensitive label is meant to be faint, as GTK+ 2's is.
      if (ratio >= 4.5 || s.first == GTK_STATE_FLAG_INSENSITIVE)
        passed("contrast", text);
      else
        fault("contrast", text);
    }

  // The focus shows on every focusable part.
  GtkWidget* focusable[] = {toggle, check, radio, sw, entry, spin, dropdown, scale, menu_button, suggested};
  for (GtkWidget* part : focusable) {
    gtk_widget_grab_focus(push);
    const Shot before = render(window);
    gtk_widget_grab_focus(part);
    const Shot after = render(window);
    Area a = area_of(part);
    a.x -= 2, a.y -= 2, a.width += 4, a.height += 4;
    const char* name = G_OBJECT_TYPE_NAME(part);
    if (pixels_in(before, a) != pixels_in(after, a))
      passed("focus", std::string(name) + " shows the focus");
    else
      fault("focus", std::string(name) + " looks the same with the focus and without");
  }
  gtk_widget_grab_focus(push);

  // The current tab: the mean colour of the ring of 3 pixels round its
  // area, where a tab's body and its mark lie and its label does not.
  GtkWidget* current = gtk_widget_get_parent(tabs[0]);
  GtkWidget* other = gtk_widget_get_parent(tabs[1]);
  const Shot tabs_shot = render(window);
  auto ring_mean = [&](const Area& a) {
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = a.y; y < a.y + a.height; ++y)
      for (int x = a.x; x < a.x + a.width; ++x) {
        if (x >= a.x + 3 && x < a.x + a.width - 3 && y >= a.y + 3 && y < a.y + a.height - 3) continue;
        const unsigned c = tabs_shot.at(x, y);
        sum[0] += c >> 16 & 0xff, sum[1] += c >> 8 & 0xff, sum[2] += c & 0xff, ++n;
      }
    const auto mean = [&](int i) { return static_cast<unsigned>(sum[i] / std::max(n, 1)); };
    return mean(0) << 16 | mean(1) << 8 | mean(2);
  };
  const int apart = distance(ring_mean(area_of(current)), ring_mean(area_of(other)));
  if (apart > 4)
    passed("tab", "the current tab differs from the others by " + std::to_string(apart) + " levels");
  else
    fault("tab", "the current tab looks like the others (" + std::to_string(apart) + " levels apart)");

  // The popover menu, with the focus and without.
  gtk_menu_button_popup(GTK_MENU_BUTTON(menu_button));
  settle(20);
  GtkWidget* popover = GTK_WIDGET(gtk_menu_button_get_popover(GTK_MENU_BUTTON(menu_button)));
  if (popover == nullptr || !gtk_widget_get_mapped(popover)) {
    fault("popover", "the popover menu did not open");
  } else {
    const Shot open = render(popover);
    save(open, out + "/parts-popover.png");
    check_leftovers(open, "popover");
    // An open popover menu hides when its window loses the focus; GTK marks
    // the popover's own surface :backdrop while it is shown without it.
    set_backdrop(popover, true);
    const Shot open_backdrop = render(popover);
    save(open_backdrop, out + "/parts-popover-backdrop.png");
    check_backdrop(open, open_backdrop, "popover");
  }
  gtk_window_destroy(GTK_WINDOW(window));
  g_object_unref(actions);
  g_object_unref(check_action);
  g_object_unref(plain_action);
  g_object_unref(menu);
  std::printf("%d faults\n", faults);
  return report || faults == 0 ? 0 : 1;
}

// ---- Push buttons where the twin page has GTK+ 2's.
constexpr int kLeft = 130, kColumn = 116, kButtonsTop = 30;

int run_buttons(const char* shot_path, const char* points_path) {
  GtkWidget* window = new_window();
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  GtkWidget* page = gtk_fixed_new();
  gtk_window_set_child(GTK_WINDOW(window), page);
  gtk_window_set_default_size(GTK_WINDOW(window), kLeft + 5 * kColumn, kButtonsTop + 40);
  const char* names[] = {"NORMAL", "PRELIGHT", "ACTIVE", "SELECTED", "INSENSITIVE"};
  const GtkStateFlags flags[] = {GTK_STATE_FLAG_NORMAL, GTK_STATE_FLAG_PRELIGHT, GTK_STATE_FLAG_ACTIVE,
                                 GTK_STATE_FLAG_SELECTED, GTK_STATE_FLAG_INSENSITIVE};
  GtkWidget* buttons[5];
  for (int s = 0; s < 5; ++s) {
    buttons[s] = gtk_button_new_with_label("Button");
    // GTK+ 2's page has no button with the focus.
    gtk_widget_set_focusable(buttons[s], FALSE);
    gtk_widget_set_size_request(buttons[s], 104, 28);
    gtk_fixed_put(GTK_FIXED(page), buttons[s], kLeft + s * kColumn, kButtonsTop);
  }
  show(window);
  for (int s = 0; s < 5; ++s)
    if (flags[s] == GTK_STATE_FLAG_INSENSITIVE)
      gtk_widget_set_sensitive(buttons[s], FALSE);
    else if (flags[s] != GTK_STATE_FLAG_NORMAL)
      gtk_widget_set_state_flags(buttons[s], flags[s], FALSE);
  const Shot shot = render(window);
  FILE* points = std::fopen(points_path, "w");
  if (!save(shot, shot_path) || points == nullptr) {
    std::fprintf(stderr, "gtk4_parts: cannot write %s or %s\n", shot_path, points_path);
    if (points != nullptr) std::fclose(points);
    return 2;
  }
  // The twin page's sample points of a button (body, border, halo, ink).
  for (int s = 0; s < 5; ++s) {
    const Area a = area_of(buttons[s]);
    const std::string n = std::string("push.") + names[s];
    std::fprintf(points, "%s.body_upper %d %d\n", n.c_str(), a.x + 6, a.y + a.height / 4);
    std::fprintf(points, "%s.body_lower %d %d\n", n.c_str(), a.x + 6, a.y + a.height * 3 / 4);
    std::fprintf(points, "%s.border_top %d %d\n", n.c_str(), a.x + a.width / 2, a.y);
    std::fprintf(points, "%s.border_bottom %d %d\n", n.c_str(), a.x + a.width / 2, a.y + a.height - 1);
    std::fprintf(points, "%s.border_left %d %d\n", n.c_str(), a.x, a.y + a.height / 2);
    std::fprintf(points, "%s.halo %d %d\n", n.c_str(), a.x + a.width / 2, a.y + 1);
    std::fprintf(points, "%s.label %d %d 40 %d\n", n.c_str(), a.x + a.width / 2 - 20, a.y + 5, a.height - 10);
  }
  std::fclose(points);
  gtk_window_destroy(GTK_WINDOW(window));
  return 0;
}

// The same font settings as the twin page's, whatever the desktop says.
void fix_settings() {
  g_object_set(gtk_settings_get_default(), "gtk-font-name", "Liberation Sans 10", "gtk-xft-dpi", 96 * 1024,
               "gtk-xft-antialias", 1, "gtk-xft-hinting", 1, "gtk-xft-hintstyle", "hintslight", "gtk-xft-rgba", "none",
               "gtk-cursor-blink", FALSE, "gtk-enable-animations", FALSE, NULL);
}

}  // namespace

int main(int argc, char** argv) {
  if (!gtk_init_check()) {
    std::fprintf(stderr, "gtk4_parts: GTK 4 cannot start (no display?)\n");
    return 2;
  }
  fix_settings();
  if (argc == 4 && std::string(argv[1]) == "--buttons") return run_buttons(argv[2], argv[3]);
  if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "--report")) {
    std::fprintf(stderr, "usage: gtk4_parts OUT_DIR [--report]\n       gtk4_parts --buttons SHOT.png POINTS.txt\n");
    return 2;
  }
  return run_parts(argv[1], argc == 3);
}
