// SPDX-License-Identifier: LGPL-2.1-or-later
// The window borders' colours. The title bar is the push button's two-tone
// body (its upper half shading from upper_start to upper_end, the lower
// from lower_start to lower_end), its border the button's; a title button
// under the pointer or pressed is the small push button in PRELIGHT or
// ACTIVE. A window without the focus shows the same, quieter: each colour
// halfway to the window background (quieter()), as make_window_borders
// paints the Xfwm4 images.
#include "window_borders.h"

#include <sstream>

namespace {

struct TwoTone {
  Rgb upper_start, upper_end, lower_start, lower_end, border;
};

constexpr TwoTone kTitle{palette::push_normal_upper_start, palette::push_normal_upper_end,
                         palette::push_normal_lower_start, palette::push_normal_lower_end, palette::push_normal_border};
constexpr TwoTone kButtonPrelight{palette::push_prelight_upper_start, palette::push_prelight_upper_end,
                                  palette::push_prelight_lower_start, palette::push_prelight_lower_end,
                                  palette::push_prelight_border};
constexpr TwoTone kButtonPressed{palette::push_active_upper_start, palette::push_active_upper_end,
                                 palette::push_active_lower_start, palette::push_active_lower_end,
                                 palette::pressed_border};

constexpr TwoTone quieter(const TwoTone& t) {
  return {quieter(t.upper_start), quieter(t.upper_end), quieter(t.lower_start), quieter(t.lower_end),
          quieter(t.border)};
}

constexpr Rgb kText = kTitleText;

std::string hex(Rgb c) { return std::string("#") + hex_of(c).digits; }

class Themerc {
 public:
  // Xfwm4 writes key=value, Openbox key: value.
  explicit Themerc(const char* separator) : separator_(separator) {}
  void line(const std::string& key, Rgb c) { out_ << key << separator_ << hex(c) << "\n"; }
  // Openbox's SplitVertical gradient: the upper half from color.splitTo to
  // color, the lower from colorTo to colorTo.splitTo.
  void two_tone(const std::string& texture, const TwoTone& t, bool border) {
    line(texture + ".color.splitTo", t.upper_start);
    line(texture + ".color", t.upper_end);
    line(texture + ".colorTo", t.lower_start);
    line(texture + ".colorTo.splitTo", t.lower_end);
    if (border) line(texture + ".border.color", t.border);
  }
  std::string text() const { return out_.str(); }

 private:
  const char* separator_;
  std::ostringstream out_;
};

void openbox_window(Themerc& rc, const std::string& focus, const TwoTone& title, Rgb text) {
  const std::string w = "window." + focus;
  rc.two_tone(w + ".title.bg", title, false);
  rc.line(w + ".border.color", title.border);
  // Below the title, the sides and the bottom in the body's last colour,
  // as Xfwm4's images have them.
  rc.line(w + ".title.separator.color", title.lower_end);
  rc.line(w + ".client.color", title.lower_end);
  rc.line(w + ".label.text.color", text);
  for (const char* toggled : {"", "toggled."}) {
    const std::string b = w + ".button." + toggled;
    rc.line(b + "unpressed.image.color", text);
    rc.two_tone(b + "hover.bg", kButtonPrelight, true);
    rc.line(b + "hover.image.color", kText);
    rc.two_tone(b + "pressed.bg", kButtonPressed, true);
    rc.line(b + "pressed.image.color", kText);
  }
  rc.line(w + ".button.disabled.image.color", palette::insensitive_fg);
}

}  // namespace

std::string render_xfwm4_colours() {
  Themerc rc("=");
  rc.line("active_text_color", kText);
  rc.line("inactive_text_color", quieter(kText));
  return rc.text();
}

std::string render_openbox_colours() {
  Themerc rc(": ");
  openbox_window(rc, "active", kTitle, kText);
  openbox_window(rc, "inactive", quieter(kTitle), quieter(kText));
  // Menus as the engine paints GTK's: the outline, the background, a
  // highlighted item's gradient and border; the title as a window's.
  rc.line("menu.border.color", palette::menu_border);
  rc.two_tone("menu.title.bg", kTitle, false);
  rc.line("menu.title.text.color", kText);
  rc.line("menu.items.bg.color", palette::window_bg);
  rc.line("menu.items.text.color", kText);
  rc.line("menu.items.disabled.text.color", palette::insensitive_fg);
  rc.line("menu.items.active.bg.color", palette::menu_item_top);
  rc.line("menu.items.active.bg.colorTo", palette::menu_item_bottom);
  rc.line("menu.items.active.bg.border.color", palette::menu_item_border);
  rc.line("menu.items.active.text.color", palette::highlight_fg);
  rc.line("menu.items.active.disabled.text.color", palette::insensitive_fg);
  rc.line("menu.separator.color", palette::menu_separator);
  // The window switcher.
  rc.line("osd.border.color", kTitle.border);
  rc.line("osd.bg.color", palette::window_bg);
  rc.line("osd.label.text.color", kText);
  rc.line("osd.hilight.bg.color", palette::selection_bg);
  rc.line("osd.unhilight.bg.color", palette::trough_bg);
  return rc.text();
}
