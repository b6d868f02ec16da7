// SPDX-License-Identifier: LGPL-2.1-or-later
// Helpers shared by the draw methods and the painters: marker lookup, the
// type tests, the assertion log line and the tree-model test of the tree-row
// painter.
#ifndef VERNISK_THEME_SUPPORT_H
#define VERNISK_THEME_SUPPORT_H

#include <gtk/gtk.h>

#include <cstring>

#include "vernisk/markers.h"

// Source names that the engine's assertion messages carry. They are the
// engine's fixed log texts, not file names of this tree.
inline constexpr const char kStyleSource[] = "theme_style";
inline constexpr const char kPaintSource[] = "theme_paint";
inline constexpr const char kSupportSource[] = "theme_surpport";

// The line each function's assertion messages carry: fixed log texts as
// well, one number per function, whatever line of this tree it stands on.
namespace log_line {
// theme_style
inline constexpr int kDrawBox = 27;
inline constexpr int kDrawBoxGap = 130;
inline constexpr int kDrawArrow = 184;
inline constexpr int kDrawFlatBox = 226;
inline constexpr int kDrawFocus = 268;
inline constexpr int kDrawCheck = 333;
inline constexpr int kDrawOption = 363;
inline constexpr int kDrawShadow = 396;
inline constexpr int kDrawExtension = 453;
inline constexpr int kDrawExpander = 483;
inline constexpr int kDrawShadowGap = 510;
inline constexpr int kDrawHandle = 583;
// theme_paint
inline constexpr int kCheckLabelStyle = 2267;
inline constexpr int kCheckLabelWindow = 2268;
inline constexpr int kPlainLabelStyle = 2298;
inline constexpr int kPlainLabelWindow = 2299;
inline constexpr int kMarkupLabelStyle = 2331;
// theme_surpport
inline constexpr int kTreeModelIsTree = 33;
}  // namespace log_line

// Logs "file %s: line %d: assertion `%s' failed" at CRITICAL, domain NULL.
void theme_log_assertion(const char* source, int line, const char* expression);

// The object data stored under key on a non-NULL widget.
gpointer widget_get_data(GtkWidget* widget, const gchar* key);

// A marker that counts by presence.
inline bool has_marker(GtkWidget* widget, const gchar* key) { return widget_get_data(widget, key) != nullptr; }

// A marker that carries a number (GINT_TO_POINTER).
inline int marker_value(GtkWidget* widget, const gchar* key) {
  return GPOINTER_TO_INT(widget_get_data(widget, key));
}

// The look a host gave a push button: the first look, in the order of
// VerniskButtonLook, whose marker is set on it; VERNISK_LOOK_PLAIN when none
// is. The same order as vernisk_button_get_look, without its type check: the
// engine asks only about widgets GTK draws as buttons.
inline VerniskButtonLook button_look(GtkWidget* button) {
  for (int look = VERNISK_LOOK_ROUND_GREY; look <= VERNISK_LOOK_ORANGE; ++look)
    if (has_marker(button, vernisk_button_look_key(VerniskButtonLook(look)))) return VerniskButtonLook(look);
  return VERNISK_LOOK_PLAIN;
}

// Instance type tests; a NULL widget or parent matches nothing.
inline bool widget_is_a(GtkWidget* widget, GType type) {
  return widget != nullptr && g_type_check_instance_is_a(reinterpret_cast<GTypeInstance*>(widget), type);
}
inline bool parent_is_a(GtkWidget* widget, GType type) {
  return widget != nullptr && widget_is_a(widget->parent, type);
}

// Whether a widget lays its parts out right to left; the painters mirror
// every side they leave open to a neighbour part by it.
inline bool is_rtl(GtkWidget* widget) {
  return widget != nullptr && gtk_widget_get_direction(widget) == GTK_TEXT_DIR_RTL;
}

// Which scrollbar a widget is; kNone for any other widget, NULL included.
enum class BarOrientation { kNone, kHorizontal, kVertical };
inline BarOrientation bar_orientation(GtkWidget* widget) {
  if (widget_is_a(widget, GTK_TYPE_HSCROLLBAR)) return BarOrientation::kHorizontal;
  if (widget_is_a(widget, GTK_TYPE_VSCROLLBAR)) return BarOrientation::kVertical;
  return BarOrientation::kNone;
}

// Exact, case-sensitive detail test; detail may be NULL.
inline bool detail_is(const gchar* detail, const char* literal) {
  return detail != nullptr && std::strcmp(detail, literal) == 0;
}
// Substring detail test; detail may be NULL.
inline bool detail_has(const gchar* detail, const char* literal) {
  return detail != nullptr && std::strstr(detail, literal) != nullptr;
}

// The details of a scrollbar's stepper buttons (their boxes and arrows).
inline bool detail_is_stepper(const gchar* detail) {
  return detail_is(detail, "vscrollbar") || detail_is(detail, "hscrollbar");
}

// The tree-row painter's model test: the widget is a tree view whose model's
// flags are exactly GTK_TREE_MODEL_ITERS_PERSIST (a tree, not a list). A NULL
// widget logs "NULL != pWidget" and fails.
bool theme_tree_model_is_tree(GtkWidget* widget);

#endif  // VERNISK_THEME_SUPPORT_H
