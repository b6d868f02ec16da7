// SPDX-License-Identifier: LGPL-2.1-or-later
// Whether a label can be drawn by the drawing layer's text object: the one
// decision of the label painters and of dispatch, which its tests link
// against a spy in place of the painters.
#include "paint/painters.h"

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
      return state != GTK_STATE_INSENSITIVE && layout != nullptr && PANGO_IS_LAYOUT(layout) &&
             (text.use_text ? style->text_gc[state] : style->fg_gc[state]) != nullptr &&
             pango_layout_get_attributes(layout) == nullptr;
    case LabelInk::kMarkup: return markup_shown;
  }
  return false;
}
