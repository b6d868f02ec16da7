// SPDX-License-Identifier: LGPL-2.1-or-later
// What painting a part does to its widget or its window, besides the pixels:
// the one place where a draw call changes either.
#ifndef VERNISK_DRAW_METHODS_EFFECTS_H
#define VERNISK_DRAW_METHODS_EFFECTS_H

#include <gtk/gtk.h>

#include "paint/painters.h"

// A tooltip painted whole (whole_window: the rectangle has its window's
// size, wherever it lies, as GTK paints a tooltip's window) gets its inner
// spacing, when its widget is a container, and the tooltip's shape on its
// window at the rectangle's size, when the window is one (GTK may also hand
// the background to a pixmap of its depth) and the tooltip has an outline.
// A host's own tooltip-like box inside a larger window leaves that window
// alone.
void fit_tooltip(GtkWidget* widget, const Part& part, bool whole_window);

// A coloured button's label: the text of its layout re-set as the markup
// asks (colour and face over the whole text, the text's bytes made valid
// UTF-8 and escaped), unless the layout already shows exactly that, as it
// does on every expose after the first until the label rebuilds its layout.
// True when the layout shows the markup; false, and the layout untouched,
// for no markup (font NULL).
bool show_label_markup(PangoLayout* layout, const LabelMarkup& markup);

// The tooltip window's shape at this size, from its origin: the rectangle
// less its corner pixels, within what X can shape. gdk_region_destroy the
// result. NULL when the size is under 4 pixels either way.
GdkRegion* build_tooltip_shape(gint width, gint height);

#endif  // VERNISK_DRAW_METHODS_EFFECTS_H
