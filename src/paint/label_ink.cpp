// SPDX-License-Identifier: LGPL-2.1-or-later
// Whether a label can be drawn by the drawing layer's text object: the one
// decision of the label painters and of dispatch, which its tests link
// against a spy in place of the painters.
#include "paint/painters.h"

namespace {

// The attributes that only choose fonts and shaping: what GDK and the
// context draw alike in any colour and embossed.
bool shapes_only(PangoAttrType type) {
  switch (type) {
    case PANGO_ATTR_LANGUAGE:
    case PANGO_ATTR_FAMILY:
    case PANGO_ATTR_STYLE:
    case PANGO_ATTR_WEIGHT:
    case PANGO_ATTR_VARIANT:
    case PANGO_ATTR_STRETCH:
    case PANGO_ATTR_SIZE:
    case PANGO_ATTR_FONT_DESC:
    case PANGO_ATTR_SCALE:
    case PANGO_ATTR_ABSOLUTE_SIZE:
    case PANGO_ATTR_FALLBACK:
    case PANGO_ATTR_GRAVITY:
    case PANGO_ATTR_GRAVITY_HINT:
    case PANGO_ATTR_FONT_FEATURES: return true;
    default: return false;
  }
}

// Those that GDK's renderer and the context's draw alike, unembossed: Pango
// draws them for both, and both fill the lines' rectangles the same way.
// GDK draws an error underline its own way and knows no alpha.
bool drawn_alike(const PangoAttribute* attr) {
  switch (attr->klass->type) {
    case PANGO_ATTR_UNDERLINE: return reinterpret_cast<const PangoAttrInt*>(attr)->value != PANGO_UNDERLINE_ERROR;
    case PANGO_ATTR_FOREGROUND:
    case PANGO_ATTR_BACKGROUND:
    case PANGO_ATTR_STRIKETHROUGH:
    case PANGO_ATTR_RISE:
    case PANGO_ATTR_LETTER_SPACING:
    case PANGO_ATTR_UNDERLINE_COLOR:
    case PANGO_ATTR_STRIKETHROUGH_COLOR: return true;
    default: return shapes_only(attr->klass->type);
  }
}

}  // namespace

bool layout_drawn_as_gdk(PangoLayout* layout, bool embossed) {
  PangoAttrList* attrs = pango_layout_get_attributes(layout);
  if (attrs == nullptr) return true;
  // Filtering with a test that takes nothing out visits every attribute
  // without copying any.
  struct Walk {
    bool embossed;
    bool alike = true;
  } walk{embossed};
  PangoAttrList* taken = pango_attr_list_filter(
      attrs,
      [](PangoAttribute* attr, gpointer data) -> gboolean {
        Walk& w = *static_cast<Walk*>(data);
        if (w.alike) w.alike = w.embossed ? shapes_only(attr->klass->type) : drawn_alike(attr);
        return FALSE;
      },
      &walk);
  if (taken != nullptr) pango_attr_list_unref(taken);
  return walk.alike;
}

bool label_style_is_style(GtkStyle* style) {
  return style != nullptr && g_type_check_instance_is_a(reinterpret_cast<GTypeInstance*>(style), GTK_TYPE_STYLE);
}

bool label_state_in_range(GtkStateType state) { return static_cast<unsigned>(state) <= GTK_STATE_INSENSITIVE; }

bool label_style_usable(GtkStyle* style, GtkStateType state) {
  return label_style_is_style(style) && label_state_in_range(state);
}

bool text_object_draws(const Part& part, const LabelText& text, LabelInk ink, bool markup_shown) {
  GtkStyle* style = text.style;
  const GtkStateType state = part.state;
  if (!label_style_usable(style, state) || part.window == nullptr || !GDK_IS_WINDOW(part.window)) return false;
  PangoLayout* layout = text.layout;
  switch (ink) {
    case LabelInk::kPlain: return style->text_gc[state] != nullptr && pango_layout_get_attributes(layout) == nullptr;
    case LabelInk::kStyle:
      // GtkStyle embosses insensitive text, in white, one pixel right and
      // down; what has colours of its own it stipples instead.
      return layout != nullptr && PANGO_IS_LAYOUT(layout) &&
             (text.use_text ? style->text_gc[state] : style->fg_gc[state]) != nullptr &&
             layout_drawn_as_gdk(layout, state == GTK_STATE_INSENSITIVE);
    case LabelInk::kMarkup: return markup_shown;
  }
  return false;
}
