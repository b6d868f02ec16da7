// SPDX-License-Identifier: LGPL-2.1-or-later
// Scrollbar sliders, stepper boxes and troughs, in the glossy look or, on a
// scrollbar the host marks thin, as a flat pill over a one-line trough; and
// the highlighted menu item and the menu's frame.
#include "paint/kit.h"
#include "theme_paint.h"
#include "theme_support.h"

namespace {

enum class Orientation { kNone, kHorizontal, kVertical };

Orientation orientation_of(GtkWidget* widget) {
  if (widget_is_a(widget, GTK_TYPE_HSCROLLBAR)) return Orientation::kHorizontal;
  if (widget_is_a(widget, GTK_TYPE_VSCROLLBAR)) return Orientation::kVertical;
  return Orientation::kNone;
}

bool is_thin(GtkWidget* widget) { return widget != nullptr && has_marker(widget, VERNISK_THIN_SCROLLBAR); }

bool is_stepper(const gchar* detail) { return detail_is(detail, "vscrollbar") || detail_is(detail, "hscrollbar"); }


// clang-format off
struct SliderColours {
  Rgb first_start, first_end, second_start, second_end, grip_dark, grip_light, border;
};
// Rows by GtkStateType: NORMAL, ACTIVE, PRELIGHT, SELECTED, INSENSITIVE. An
// insensitive slider keeps the NORMAL colours (it only loses its grip).
//   first half start, first half end, second half start, second half end,
//   grip dark, grip light, border
constexpr SliderColours kSliderNormal{{245, 245, 245}, {233, 233, 233}, {217, 218, 220}, {192, 192, 196},
                                      {177, 177, 177}, {199, 199, 199}, {151, 151, 151}};
constexpr StateTable<SliderColours> kSlider{{
    kSliderNormal,                                                         // NORMAL
    {{206, 237, 250}, {181, 228, 247}, {111, 202, 240}, {102, 186, 221},
     {26, 64, 85},    {91, 151, 183},  {24, 89, 138}},                     // ACTIVE
    {{227, 244, 252}, {214, 238, 251}, {169, 219, 246}, {156, 202, 227},
     {63, 132, 164},  {98, 168, 202},  {60, 127, 177}},                    // PRELIGHT
    {},                                                                    // SELECTED: black
    kSliderNormal,                                                         // INSENSITIVE
}};
// clang-format on
constexpr double kSecondHalfAlpha = 0.9;
constexpr Rgb kGlowStart{245, 245, 245};
constexpr Rgb kGlowEnd{207, 207, 209};

// The thin slider; SELECTED and INSENSITIVE set no colour and keep the
// shape's black.
constexpr Rgb kThinNormal{182, 182, 182};
constexpr Rgb kThinActive{106, 106, 106};

constexpr Rgb kTroughLine{202, 204, 206};
constexpr Rgb kTroughFillStart{231, 231, 231};
constexpr Rgb kTroughFillEnd{242, 242, 242};
constexpr Rgb kTroughEdgeStart{227, 227, 227};
constexpr Rgb kTroughEdgeEnd{234, 234, 234};
constexpr int kTroughInset = 16;  // the thin trough's line stops short of the steppers' place

constexpr int kGripMinLength = 15;  // a slider this long or shorter has no grip
constexpr int kGripInset = 5;
constexpr int kGripDark[] = {-3, 0, 3};
constexpr int kGripLight[] = {-2, 1, 4};

constexpr Rgb kMenuItemBorder{124, 161, 205};
constexpr Rgb kMenuItemTop{255, 255, 255};
constexpr Rgb kMenuItemMiddle{215, 235, 242};
constexpr Rgb kMenuItemBottom{197, 227, 235};

constexpr Rgb kMenuStrip{233, 237, 249};
constexpr Rgb kMenuSeparator{207, 215, 239};
constexpr Rgb kMenuBorder{151, 151, 151};
// The icon column of a menu, and the separator beside it at window x 27.
constexpr int kMenuStripWidth = 27;

void paint_thin_slider(TwDrawRoundRectangle& slider, GtkWidget* widget, Orientation orientation, GtkStateType state,
                       gint x, gint y, gint width, gint height) {
  // The pill's ends are half circles of the scrollbar's own thickness, not
  // of the slider's size.
  gint thickness = 0;
  if (orientation == Orientation::kHorizontal) thickness = widget->allocation.height;
  if (orientation == Orientation::kVertical) thickness = widget->allocation.width;
  const gint r = thickness / 2;
  if (state == GTK_STATE_NORMAL) set_rgb(slider, kThinNormal);
  if (state == GTK_STATE_ACTIVE || state == GTK_STATE_PRELIGHT) set_rgb(slider, kThinActive);
  slider.DrawRoundRectangle(x, y, width, height, r, r, r, r, TW_FILL);
}

}  // namespace

void paint_scrollbar_slider(GtkWidget* widget, GdkWindow* window, GtkStateType state, const gchar* detail, gint x,
                            gint y, gint width, gint height) {
  TwCairo cairo(window);
  auto slider = make_shape<TwDrawRoundRectangle>(cairo);
  auto grip = make_shape<TwDrawLine>(cairo);
  const Orientation orientation = orientation_of(widget);
  const bool stepper = is_stepper(detail);

  if (is_thin(widget)) {
    // The thin look has no stepper boxes.
    if (!stepper) paint_thin_slider(slider, widget, orientation, state, x, y, width, height);
    return;
  }

  const SliderColours& c = row_for_state(kSlider, state);
  const gint w = width;
  const gint h = height;
  const TwStops first{{0, c.first_start}, {1, c.first_end}};
  const TwStops second{{0, c.second_start, kSecondHalfAlpha}, {1, c.second_end}};
  const TwStops glow{{0, kGlowStart}, {0.9, kGlowEnd}};
  const bool gripped = state != GTK_STATE_INSENSITIVE && !stepper;

  // The two halves and the glow run across the scrollbar's thickness.
  if (orientation == Orientation::kVertical) {
    const gint half = w / 2;
    slider.SetLinearShade(x + 2, y, x + half, y, first);
    slider.DrawRoundRectangle(x + 2, y, half, h, 0, 0, 0, 0, TW_FILL);
    slider.SetLinearShade(x + half, y, x + w - 2, y, second);
    slider.DrawRoundRectangle(x + half, y, half, h, 0, 0, 0, 0, TW_FILL);
    slider.SetPathWidth(kWideLine);
    slider.SetLinearShade(x, y, x + w, y, glow);
    slider.DrawRoundRectangle(x, y, w, h, kRadius, kRadius, kRadius, kRadius, TW_STROKE);
    if (h > kGripMinLength && gripped) {
      const gint centre = y + h / 2;
      grip.SetPathWidth(kLine);
      set_rgb(grip, c.grip_dark);
      for (int offset : kGripDark)
        grip.DrawLine(x + kGripInset, centre + offset, x + w - kGripInset, centre + offset, CAIRO_LINE_CAP_BUTT);
      set_rgb(grip, c.grip_light);
      for (int offset : kGripLight)
        grip.DrawLine(x + kGripInset, centre + offset, x + w - kGripInset, centre + offset, CAIRO_LINE_CAP_BUTT);
    }
  } else if (orientation == Orientation::kHorizontal) {
    const gint half = h / 2;
    slider.SetLinearShade(x, y + 2, x, y + half, first);
    slider.DrawRoundRectangle(x, y + 2, w, half, 0, 0, 0, 0, TW_FILL);
    slider.SetLinearShade(x, y + half, x, y + h - 2, second);
    slider.DrawRoundRectangle(x, y + half, w, half, 0, 0, 0, 0, TW_FILL);
    slider.SetPathWidth(kWideLine);
    slider.SetLinearShade(x, y, x, y + h, glow);
    slider.DrawRoundRectangle(x, y, w, h, kRadius, kRadius, kRadius, kRadius, TW_STROKE);
    if (w > kGripMinLength && gripped) {
      const gint centre = x + w / 2;
      grip.SetPathWidth(kLine);
      set_rgb(grip, c.grip_dark);
      for (int offset : kGripDark)
        grip.DrawLine(centre + offset, y + kGripInset, centre + offset, y + h - kGripInset, CAIRO_LINE_CAP_BUTT);
      set_rgb(grip, c.grip_light);
      for (int offset : kGripLight)
        grip.DrawLine(centre + offset, y + kGripInset, centre + offset, y + h - kGripInset, CAIRO_LINE_CAP_BUTT);
    }
  }

  slider.SetPathWidth(kLine);
  set_rgb(slider, c.border);
  slider.DrawRoundRectangle(x, y, w, h, kRadius, kRadius, kRadius, kRadius, TW_STROKE);
}

void paint_scrollbar_trough(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height) {
  TwCairo cairo(window);
  auto trough = make_shape<TwDrawRoundRectangle>(cairo);
  auto line = make_shape<TwDrawLine>(cairo, kTroughLine);
  const Orientation orientation = orientation_of(widget);
  const gint w = width;
  const gint h = height;

  if (is_thin(widget)) {
    // One line along the middle; an odd thickness puts it below the centre.
    if (orientation == Orientation::kHorizontal) {
      const gint middle = y + h / 2 + h % 2;
      line.DrawLine(x + kTroughInset, middle, x + w - kTroughInset, middle, CAIRO_LINE_CAP_BUTT);
    } else if (orientation == Orientation::kVertical) {
      const gint middle = x + w / 2 + w % 2;
      line.DrawLine(middle, y + kTroughInset, middle, y + h - kTroughInset, CAIRO_LINE_CAP_BUTT);
    }
    return;
  }

  const TwStops fill{{0, kTroughFillStart}, {1, kTroughFillEnd}};
  const TwStops edge{{0, kTroughEdgeStart}, {1, kTroughEdgeEnd}};
  if (orientation == Orientation::kHorizontal) {
    trough.SetLinearShade(x, y + 1, x, y + h - 2, fill);
    trough.DrawRoundRectangle(x, y + 1, w, h - 2, 0, 0, 0, 0, TW_FILL);
    trough.SetLinearShade(x, y, x, y + h, edge);
  } else if (orientation == Orientation::kVertical) {
    trough.SetLinearShade(x + 1, y, x + w - 2, y, fill);
    trough.DrawRoundRectangle(x + 1, y, w - 2, h, 0, 0, 0, 0, TW_FILL);
    trough.SetLinearShade(x, y, x + w, y, edge);
  }
  trough.DrawRoundRectangle(x, y, w, h, 0, 0, 0, 0, TW_STROKE);
}

void paint_menu_item(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height) {
  const gint w = width == -1 ? widget->allocation.width : width;
  const gint h = height == -1 ? widget->allocation.height : height;

  TwCairo cairo(window);
  auto item = make_shape<TwDrawRoundRectangle>(cairo, kMenuItemBorder);
  item.DrawRoundRectangle(x + 2, y + 2, w - 4, h - 3, kRadius, kRadius, kRadius, kRadius, TW_STROKE);
  item.SetLinearShade(x + 2, y + 2, x + 2, y + h - 4,
                      {{0, kMenuItemTop}, {0.7, kMenuItemMiddle}, {1, kMenuItemBottom}});
  item.DrawRoundRectangle(x + 3, y + 3, w - 6, h - 5, kRadius, kRadius, kRadius, kRadius, TW_FILL);
}

void paint_menu(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height) {
  const gint w = width == -1 ? widget->allocation.width : width;
  const gint h = height == -1 ? widget->allocation.height : height;

  TwCairo cairo(window);
  auto strip = make_shape<TwDrawRectangle>(cairo, kMenuStrip);
  strip.DrawRectangle(x, y, kMenuStripWidth, h, TW_FILL, CAIRO_LINE_JOIN_MITER);
  // The separator is placed in window coordinates: a menu's window starts
  // at its own origin, where the icon column ends at x 27.
  auto separator = make_shape<TwDrawLine>(cairo, kMenuSeparator);
  separator.DrawLine(kMenuStripWidth, 1, kMenuStripWidth, h - 1, CAIRO_LINE_CAP_BUTT);
  auto border = make_shape<TwDrawRectangle>(cairo, kMenuBorder);
  border.DrawRectangle(x, y, w, h, TW_STROKE, CAIRO_LINE_JOIN_MITER);
}
