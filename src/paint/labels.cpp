// SPDX-License-Identifier: LGPL-2.1-or-later
// The text of labels: of the labels that sit directly inside buttons, check
// buttons and radio buttons, in three looks,
// - plain: the label's own layout in a fixed dark grey (the style's
//   insensitive text colour when insensitive);
// - markup: the layout's text re-set as colour markup in the catalogue's bold
//   face, for the coloured buttons;
// - pill: the text laid out afresh, centred in the pill buttons and
//   ellipsized so that a long label stays inside its button;
// and of the other labels in one colour, in the style's own look.
// This file decides the colours, the markup and the place; the drawing
// layer's text object (TwCairoFont) puts every one of them on pixels. The
// font descriptions come from the message catalogue, so that a translation
// can change face and size for its language.
#include <libintl.h>

#include <cstring>

#include "paint/kit.h"

namespace {

constexpr const char kCatalogue[] = "TessarootUI";
// The coloured buttons' label face, and the family of the pill labels.
constexpr const char kMarkupFont[] = "Arial bold 12px";
constexpr const char kPillFamily[] = "Arial";

// Dark grey of plain labels, whatever the style says.
const GdkColor kPlainLabelColour = {0, palette::label_text.red << 8, palette::label_text.green << 8,
                                    palette::label_text.blue << 8};

// GDK's 16 bits a channel for one of 8.
guint16 channel(int value) { return static_cast<guint16>(value * 257); }

// The colour GDK draws text in with the GC: its foreground, as the GC's
// colormap has it.
GdkColor gc_colour(GdkGC* gc) {
  GdkColor colour = {0, 0, 0, 0};
  GdkGCValues values;
  gdk_gc_get_values(gc, &values);
  GdkColormap* colormap = gdk_gc_get_colormap(gc);
  if (colormap != nullptr) gdk_colormap_query_color(colormap, values.foreground.pixel, &colour);
  return colour;
}

// The check and plain label painters share this body; only the faults they
// report differ.
LabelFault draw_plain_layout(const Part& part, const LabelText& text, LabelFault no_style, LabelFault no_window) {
  GtkStyle* style = text.style;
  GdkWindow* window = part.window;
  const GtkStateType state_type = part.state;
  GdkRectangle* area = text.area;
  PangoLayout* layout = text.layout;
  const gint x = static_cast<gint>(part.rect.x), y = static_cast<gint>(part.rect.y);
  if (!label_style_is_style(style)) return no_style;
  if (window == nullptr) return no_window;
  if (!label_state_in_range(state_type)) return LabelFault::kNone;

  // The text is clipped to the expose area whichever GC use_text would
  // select.
  GdkGC* gc = style->text_gc[state_type];
  if (text_object_draws(part, text, LabelInk::kPlain)) {
    // Text of one colour on a window: the drawing layer draws it as GDK
    // would, without the cost of clipping a context to the whole exposed
    // region. The insensitive text takes the GC's own colour, as GDK gives
    // it.
    const GdkColor colour = state_type == GTK_STATE_INSENSITIVE ? gc_colour(gc) : kPlainLabelColour;
    TwCairo context(window);
    auto text = make_shape<TwCairoFont>(context);
    text.SetLayout(layout);
    text.DrawLayout(x, y, area, colour);
    return LabelFault::kNone;
  }
  TwCairoFont::DrawLayoutGdk(window, gc, layout, x, y, area,
                             state_type == GTK_STATE_INSENSITIVE ? nullptr : &kPlainLabelColour);
  return LabelFault::kNone;
}

}  // namespace

LabelFault paint_check_label(const Part& part, const LabelText& text) {
  return draw_plain_layout(part, text, LabelFault::kCheckLabelStyle, LabelFault::kCheckLabelWindow);
}

void paint_label(const Part& part, const LabelText& text) {
  GdkGC* gc = text.use_text ? text.style->text_gc[part.state] : text.style->fg_gc[part.state];
  TwCairo context(part.window);
  auto label = make_shape<TwCairoFont>(context);
  label.SetLayout(text.layout);
  // GDK's relief for embossed text.
  static constexpr GdkColor kEmboss{0, 0xffff, 0xffff, 0xffff};
  label.DrawLayout(static_cast<gint>(part.rect.x), static_cast<gint>(part.rect.y), text.area, gc_colour(gc),
                   part.state == GTK_STATE_INSENSITIVE ? &kEmboss : nullptr);
}

LabelFault paint_plain_label(const Part& part, const LabelText& text) {
  return draw_plain_layout(part, text, LabelFault::kPlainLabelStyle, LabelFault::kPlainLabelWindow);
}

const char* markup_font() { return dgettext(kCatalogue, kMarkupFont); }

LabelFault paint_markup_label(const Part& part, const LabelText& label, const LabelMarkup& markup, bool markup_shown) {
  GtkStyle* style = label.style;
  GdkWindow* window = part.window;
  const GtkStateType state_type = part.state;
  PangoLayout* layout = label.layout;
  const gint x = static_cast<gint>(part.rect.x), y = static_cast<gint>(part.rect.y);
  const gboolean use_text = label.use_text;
  if (!label_style_is_style(style)) return LabelFault::kMarkupLabelStyle;
  if (!label_state_in_range(state_type)) return LabelFault::kNone;

  // A style not attached to a window has no GCs yet: draw with one of our
  // own for this call.
  GdkGC* gc = use_text ? style->text_gc[state_type] : style->fg_gc[state_type];
  const Held<GdkGC, g_object_unref> own_gc(gc == nullptr ? gdk_gc_new(window) : nullptr);
  if (gc == nullptr) gc = own_gc.get();

  // Text in the markup's one colour on a window: the drawing layer draws it
  // as GDK would, without the cost of clipping a context to the whole
  // exposed region.
  if (text_object_draws(part, label, LabelInk::kMarkup, markup_shown)) {
    const GdkColor text_colour{0, channel(markup.colour.red), channel(markup.colour.green),
                               channel(markup.colour.blue)};
    TwCairo context(window);
    auto text = make_shape<TwCairoFont>(context);
    text.SetLayout(layout);
    text.DrawLayout(x, y, nullptr, text_colour);
  } else if (gc != nullptr) {
    TwCairoFont::DrawLayoutGdk(window, gc, layout, x, y, nullptr, nullptr);
  }
  return LabelFault::kNone;
}

void paint_ellipsized_label(const Part& part, PangoLayout* layout, Rgb colour, const ButtonLabel& place) {
  const gchar* label_text = layout != nullptr ? pango_layout_get_text(layout) : nullptr;
  if (label_text == nullptr) return;
  const ValidText valid(label_text);
  const gchar* text = valid.get();
  // The text is centred in the button that holds the label. GTK's
  // allocations are ints.
  const auto rectangle = [](const Rect& r) {
    return GdkRectangle{gint(r.x), gint(r.y), gint(r.width), gint(r.height)};
  };
  const GdkRectangle button = rectangle(place.button);

  TwCairo context(part.window);
  auto font = make_shape<TwCairoFont>(context, colour);

  // The catalogue's family (the catalogue keeps the text) at a pixel size
  // that follows the label's height, in the label's own context: its faces
  // come from the font map's cache, and the text is measured and drawn from
  // the one line or layout the text object makes of it.
  const int size = static_cast<int>(gint(place.label.height) * 0.7);
  font.SetText(text, dgettext(kCatalogue, kPillFamily), size, pango_layout_get_context(layout));
  int text_width = 0, text_height = 0;
  font.GetPixelSize(&text_width, &text_height);

  const int x = button.width / 2 + button.x - text_width / 2;
  const int y = button.height / 2 + button.y - text_height / 2;
  font.DrawEllipsizeFontEx(&button, x, y);
}
