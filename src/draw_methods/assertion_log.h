// SPDX-License-Identifier: LGPL-2.1-or-later
// The engine's assertion messages: their source names and line numbers are
// fixed log texts, not names or lines of this tree.
#ifndef VERNISK_DRAW_METHODS_ASSERTION_LOG_H
#define VERNISK_DRAW_METHODS_ASSERTION_LOG_H

#include <glib.h>

#include "paint/painters.h"

// The sources the messages name: the draw methods, the label painters (whose
// faults the draw method reports) and the widget queries.
inline constexpr const char kStyleSource[] = "theme_style";
inline constexpr const char kPaintSource[] = "theme_paint";
inline constexpr const char kSupportSource[] = "theme_surpport";

// The line each function's messages carry, one number per function.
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
inline void theme_log_assertion(const char* source, int line, const char* expression) {
  g_log(nullptr, G_LOG_LEVEL_CRITICAL, "file %s: line %d: assertion `%s' failed", source, line, expression);
}

// The message of what a label painter found wrong; none for kNone.
inline void theme_log_label_fault(LabelFault fault) {
  constexpr const char kStyle[] = "GTK_IS_STYLE (style)";
  constexpr const char kWindow[] = "window != NULL";
  switch (fault) {
    case LabelFault::kNone: return;
    case LabelFault::kCheckLabelStyle: theme_log_assertion(kPaintSource, log_line::kCheckLabelStyle, kStyle); return;
    case LabelFault::kCheckLabelWindow: theme_log_assertion(kPaintSource, log_line::kCheckLabelWindow, kWindow); return;
    case LabelFault::kPlainLabelStyle: theme_log_assertion(kPaintSource, log_line::kPlainLabelStyle, kStyle); return;
    case LabelFault::kPlainLabelWindow: theme_log_assertion(kPaintSource, log_line::kPlainLabelWindow, kWindow); return;
    case LabelFault::kMarkupLabelStyle: theme_log_assertion(kPaintSource, log_line::kMarkupLabelStyle, kStyle); return;
  }
}

#endif  // VERNISK_DRAW_METHODS_ASSERTION_LOG_H
