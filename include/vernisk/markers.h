/* SPDX-License-Identifier: LGPL-2.1-or-later */
/* Vernisk marker kit for host applications.
 *
 * The engine's look is fixed; a host application chooses one of its special
 * looks for a widget by storing object data on that widget under one of the
 * keys below. The engine reads the data at every draw and never writes it;
 * widget names are never looked at. Marking a widget that is not drawn by the
 * engine (another theme is in use) is harmless: nothing reads the data.
 *
 * Two ways to use this header:
 *
 *   - the helpers at the end (vernisk_button_set_look, vernisk_check_button_
 *     set_mark, ...): they take the GtkWidget pointer GTK's constructors
 *     return, store the right value under the right key, clear what would
 *     conflict, and queue a redraw. A host never spells a key or casts a
 *     pointer.
 *   - the keys themselves, for g_object_set_data in code that cannot use the
 *     helpers. Three kinds of value are read:
 *       presence   any non-NULL pointer sets the marker, NULL (or removing
 *                  the data) clears it;
 *       one        the marker is set only by GINT_TO_POINTER (1); any other
 *                  value, NULL included, counts as unset;
 *       number     GINT_TO_POINTER (n), the value itself is used.
 *
 * Plain C (C99 or later) and C++: build with
 *   cc app.c $(pkg-config --cflags --libs vernisk)
 *
 * GTK 3 programs get the same looks from the theme's gtk-3.0 twin through
 * style classes, listed first below: add one to a widget's style context
 * (gtk_style_context_add_class). The class names and the marker keys need
 * no GTK at all: define VERNISK_NAMES_ONLY before including this header to
 * get them alone, without <gtk/gtk.h> and the GTK+ 2 helpers (a GTK 3 host
 * does).
 */
#ifndef VERNISK_MARKERS_H
#define VERNISK_MARKERS_H

/* ---- Style classes for GTK 3 ----------------------------------------------
 * Each stands beside the GTK+ 2 marker of the same look. */

/* On a GtkButton: the grey and blue pills, the green, grey and orange
 * buttons with corners of radius 3 (VERNISK_ROUND_GREY_BUTTON ...). */
#define VERNISK_CLASS_ROUND_GREY_BUTTON "vernisk-round-grey"
#define VERNISK_CLASS_ROUND_BLUE_BUTTON "vernisk-round-blue"
#define VERNISK_CLASS_TSR_GREEN_BUTTON "vernisk-green"
#define VERNISK_CLASS_TSR_GREY_BUTTON "vernisk-grey"
#define VERNISK_CLASS_TSR_ORANGE_BUTTON "vernisk-orange"
/* On a GtkScrollbar: the thin look (VERNISK_THIN_SCROLLBAR). */
#define VERNISK_CLASS_THIN_SCROLLBAR "vernisk-thin"
/* On a GtkCheckButton: a three-state box whose mark is the host's, not the
 * button's active state (VERNISK_MULTI_STATE_CHECK): no mark, or with one of
 * the two mark classes the filled square or the tick
 * (VERNISK_MULTI_STATE_CHECK_STATE). */
#define VERNISK_CLASS_THREE_STATE "vernisk-three-state"
#define VERNISK_CLASS_MARK_SQUARE "vernisk-mark-square"
#define VERNISK_CLASS_MARK_TICK "vernisk-mark-tick"
/* On a GtkRadioButton: the page-indicator dot (VERNISK_CHANGE_PAGE_RADIO). */
#define VERNISK_CLASS_PAGE_INDICATOR "vernisk-page-indicator"
/* On a GtkTreeView: a grey line under every cell and flat selected rows
 * (VERNISK_LIST_VIEW_CELL_LINE). */
#define VERNISK_CLASS_CELL_LINES "vernisk-cell-lines"
/* On a GtkTreeView: dashed tree lines in the engine's black (VERNISK_DASH).
 * GTK 3 draws tree lines only where the host turns them on with
 * gtk_tree_view_set_enable_tree_lines; the class gives them the look. */
#define VERNISK_CLASS_TREE_LINES "vernisk-tree-lines"
/* On a GtkScrolledWindow with a shadow (gtk_scrolled_window_set_shadow_type):
 * the thin grey outline (VERNISK_SCROLLWINDOW_FRAME); without the class its
 * frame is not drawn, as in GTK+ 2. */
#define VERNISK_CLASS_VIEWPORT_FRAME "vernisk-frame"
/* On a GtkCheckButton or GtkRadioButton: no focus indicator
 * (VERNISK_NO_FOCUS_CHECK_RADIO). */
#define VERNISK_CLASS_NO_FOCUS "vernisk-no-focus"

#ifndef VERNISK_NAMES_ONLY
#include <gtk/gtk.h>
#endif

/* ---- Button looks ---------------------------------------------------------
 * On a push button (GtkButton or a subclass), presence. They replace the
 * engine's default two-tone button and the look of the button's label. When
 * more than one is set, the first in the order below wins, whatever the
 * order they were set in; vernisk_button_set_look keeps exactly one. A
 * button inside a combo box or a tree-view column header keeps the look of
 * those places whatever it carries.
 */

/* A grey pill (corner radius half the height) painted at the button's
 * allocation; redrawn lighter while it has the keyboard focus; its label
 * centred in Arial sized from the label height, dark grey. */
#define VERNISK_ROUND_GREY_BUTTON "_Round_grey_button_"
/* The same pill in blue, its label near-white. */
#define VERNISK_ROUND_BLUE_BUTTON "_Round_blue_button_"
/* A green button with corner radius 3 and its own focus look; the label in
 * bold 12px Arial, dark green. */
#define VERNISK_TSR_GREEN_BUTTON "_Tsr_2_5_green_button_"
/* The radius-3 button in grey, its label near-black. */
#define VERNISK_TSR_GREY_BUTTON "_Tsr_2_5_grey_button_"
/* The radius-3 button in orange, its label dark brown. */
#define VERNISK_TSR_ORANGE_BUTTON "_Tsr_2_5_orange_button_"

/* ---- Scrollbars -------------------------------------------------------------
 * On a scrollbar (GtkHScrollbar, GtkVScrollbar), presence: the thin look, a
 * flat grey pill slider as round as the scrollbar is thick, no stepper
 * buttons or arrows painted, and the trough reduced to one line along the
 * middle, 16 pixels short of either end. */
#define VERNISK_THIN_SCROLLBAR "TSR_2_5_SCROLLBAR"

/* ---- Check and radio buttons ---------------------------------------------- */

/* On a check button, one: a three-state check box. Its mark then comes from
 * VERNISK_MULTI_STATE_CHECK_STATE instead of the button's active state, so
 * the host decides what the box shows (for instance "some of the children
 * are selected"). */
#define VERNISK_MULTI_STATE_CHECK "DRAW_MULTI_STATE_CHECK_BUTTON"
/* On a three-state check button, a number: the mark, one of VerniskCheckMark
 * below (0 none, 1 a filled square, 2 a tick); any other number draws no
 * mark. Read only while VERNISK_MULTI_STATE_CHECK is one. */
#define VERNISK_MULTI_STATE_CHECK_STATE "MULTI_STATE_CHECK_BUTTON_STATE"

/* On a radio button, presence: a small flat dot instead of the shaded radio
 * circle, for rows of page indicators ("page 2 of 5"). */
#define VERNISK_CHANGE_PAGE_RADIO "DRAW_CHANGE_PAGE_RADIOBUTTON"

/* On a check or radio button, one: no focus indicator is drawn around it. */
#define VERNISK_NO_FOCUS_CHECK_RADIO "DRAW_DISK_PART_CHECK_RADIO"

/* ---- Containers and lists -------------------------------------------------- */

/* On a scrolled window that holds a GtkViewport (for instance through
 * gtk_scrolled_window_add_with_viewport), presence: a thin grey outline
 * around the viewport. Without it the viewport has no border at all. */
#define VERNISK_SCROLLWINDOW_FRAME "DRAW_SCROLLWINDOW_FRAME"

/* On a tree view, presence: a grey line under every cell, and selected rows
 * filled flat instead of the rounded highlight. */
#define VERNISK_LIST_VIEW_CELL_LINE "DRAW_LIST_VIEW_CELL_LINE"

/* On a tree view over a tree model (GtkTreeStore), presence: dashed tree
 * lines in front of every row that has a parent row. */
#define VERNISK_DASH "DRAW_DASH"

#ifndef VERNISK_NAMES_ONLY

/* ---- Helpers ---------------------------------------------------------------
 * Each setter checks the widget's type (a wrong one gets GLib's usual
 * critical message and is left alone) and queues a redraw, so the new look
 * shows at the next expose.
 */

typedef enum {
  VERNISK_LOOK_PLAIN = 0, /* the engine's default push button */
  VERNISK_LOOK_ROUND_GREY,
  VERNISK_LOOK_ROUND_BLUE,
  VERNISK_LOOK_GREEN,
  VERNISK_LOOK_GREY,
  VERNISK_LOOK_ORANGE
} VerniskButtonLook;

typedef enum {
  VERNISK_CHECK_MARK_NONE = 0,
  VERNISK_CHECK_MARK_SQUARE = 1,
  VERNISK_CHECK_MARK_TICK = 2
} VerniskCheckMark;

/* The key of a button look, in the order the engine tries them; NULL for
 * VERNISK_LOOK_PLAIN and for values outside the enumeration. */
static inline const char *vernisk_button_look_key(VerniskButtonLook look) {
  switch (look) {
    case VERNISK_LOOK_ROUND_GREY: return VERNISK_ROUND_GREY_BUTTON;
    case VERNISK_LOOK_ROUND_BLUE: return VERNISK_ROUND_BLUE_BUTTON;
    case VERNISK_LOOK_GREEN: return VERNISK_TSR_GREEN_BUTTON;
    case VERNISK_LOOK_GREY: return VERNISK_TSR_GREY_BUTTON;
    case VERNISK_LOOK_ORANGE: return VERNISK_TSR_ORANGE_BUTTON;
    default: return NULL;
  }
}

/* Sets or clears a presence marker (the stored value is 1, so the same call
 * also serves the keys that must be exactly one). */
static inline void vernisk_widget_set_marker(GtkWidget *widget, const char *key, gboolean set) {
  g_return_if_fail(GTK_IS_WIDGET(widget));
  g_object_set_data(G_OBJECT(widget), key, set ? GINT_TO_POINTER(1) : NULL);
  gtk_widget_queue_draw(widget);
}

/* The look the engine paints the button with: the first look whose marker is
 * set, as the engine decides it. */
static inline VerniskButtonLook vernisk_button_get_look(GtkWidget *button) {
  int look;
  g_return_val_if_fail(GTK_IS_BUTTON(button), VERNISK_LOOK_PLAIN);
  for (look = VERNISK_LOOK_ROUND_GREY; look <= VERNISK_LOOK_ORANGE; look++)
    if (g_object_get_data(G_OBJECT(button), vernisk_button_look_key((VerniskButtonLook)look)) != NULL)
      return (VerniskButtonLook)look;
  return VERNISK_LOOK_PLAIN;
}

/* Gives a push button one of the looks (VERNISK_LOOK_PLAIN for the default),
 * clearing any other look it had. The coloured looks restyle the label's
 * text in place; when the look changes, a GtkLabel child is told to lay its
 * text out afresh so nothing of the old look stays on it. */
static inline void vernisk_button_set_look(GtkWidget *button, VerniskButtonLook look) {
  int other;
  VerniskButtonLook before;
  GtkWidget *child;
  g_return_if_fail(GTK_IS_BUTTON(button));
  g_return_if_fail((int)look >= VERNISK_LOOK_PLAIN && (int)look <= VERNISK_LOOK_ORANGE);
  before = vernisk_button_get_look(button);
  for (other = VERNISK_LOOK_ROUND_GREY; other <= VERNISK_LOOK_ORANGE; other++)
    if (other != (int)look)
      g_object_set_data(G_OBJECT(button), vernisk_button_look_key((VerniskButtonLook)other), NULL);
  if (look != VERNISK_LOOK_PLAIN)
    g_object_set_data(G_OBJECT(button), vernisk_button_look_key(look), GINT_TO_POINTER(1));
  child = gtk_bin_get_child(GTK_BIN(button));
  if (before != look && GTK_IS_LABEL(child)) {
    gchar *text = g_strdup(gtk_label_get_label(GTK_LABEL(child)));
    gtk_label_set_label(GTK_LABEL(child), text);
    g_free(text);
  }
  gtk_widget_queue_draw(button);
}

/* Thin scrollbar on or off. */
static inline void vernisk_scrollbar_set_thin(GtkWidget *scrollbar, gboolean thin) {
  g_return_if_fail(GTK_IS_SCROLLBAR(scrollbar));
  vernisk_widget_set_marker(scrollbar, VERNISK_THIN_SCROLLBAR, thin);
}

/* Makes a check button three-state (TRUE) or ordinary again (FALSE, which
 * also forgets its mark). A new three-state box shows no mark. */
static inline void vernisk_check_button_set_three_state(GtkWidget *check_button, gboolean three_state) {
  g_return_if_fail(GTK_IS_CHECK_BUTTON(check_button));
  if (!three_state)
    g_object_set_data(G_OBJECT(check_button), VERNISK_MULTI_STATE_CHECK_STATE, NULL);
  vernisk_widget_set_marker(check_button, VERNISK_MULTI_STATE_CHECK, three_state);
}

/* Shows one of the marks in a check button's box, making it three-state if
 * it was not. The box then no longer follows the button's active state. */
static inline void vernisk_check_button_set_mark(GtkWidget *check_button, VerniskCheckMark mark) {
  g_return_if_fail(GTK_IS_CHECK_BUTTON(check_button));
  g_return_if_fail((int)mark >= VERNISK_CHECK_MARK_NONE && (int)mark <= VERNISK_CHECK_MARK_TICK);
  g_object_set_data(G_OBJECT(check_button), VERNISK_MULTI_STATE_CHECK_STATE, GINT_TO_POINTER((int)mark));
  vernisk_widget_set_marker(check_button, VERNISK_MULTI_STATE_CHECK, TRUE);
}

/* The mark a three-state check button shows; VERNISK_CHECK_MARK_NONE for an
 * ordinary one (whose box follows its active state instead). */
static inline VerniskCheckMark vernisk_check_button_get_mark(GtkWidget *check_button) {
  int mark;
  g_return_val_if_fail(GTK_IS_CHECK_BUTTON(check_button), VERNISK_CHECK_MARK_NONE);
  if (GPOINTER_TO_INT(g_object_get_data(G_OBJECT(check_button), VERNISK_MULTI_STATE_CHECK)) != 1)
    return VERNISK_CHECK_MARK_NONE;
  mark = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(check_button), VERNISK_MULTI_STATE_CHECK_STATE));
  return mark >= VERNISK_CHECK_MARK_NONE && mark <= VERNISK_CHECK_MARK_TICK ? (VerniskCheckMark)mark
                                                                          : VERNISK_CHECK_MARK_NONE;
}

/* Page-indicator dot on or off for a radio button. */
static inline void vernisk_radio_button_set_page_indicator(GtkWidget *radio_button, gboolean indicator) {
  g_return_if_fail(GTK_IS_RADIO_BUTTON(radio_button));
  vernisk_widget_set_marker(radio_button, VERNISK_CHANGE_PAGE_RADIO, indicator);
}

/* Hides (TRUE) or shows again (FALSE) the focus indicator of a check or
 * radio button. */
static inline void vernisk_check_button_hide_focus(GtkWidget *check_or_radio, gboolean hide) {
  g_return_if_fail(GTK_IS_CHECK_BUTTON(check_or_radio));
  vernisk_widget_set_marker(check_or_radio, VERNISK_NO_FOCUS_CHECK_RADIO, hide);
}

/* Outline around the viewport of a scrolled window on or off. */
static inline void vernisk_scrolled_window_set_frame(GtkWidget *scrolled_window, gboolean frame) {
  g_return_if_fail(GTK_IS_SCROLLED_WINDOW(scrolled_window));
  vernisk_widget_set_marker(scrolled_window, VERNISK_SCROLLWINDOW_FRAME, frame);
  /* The outline is the viewport's own, so the viewport must redraw. */
  if (gtk_bin_get_child(GTK_BIN(scrolled_window)) != NULL)
    gtk_widget_queue_draw(gtk_bin_get_child(GTK_BIN(scrolled_window)));
}

/* Grey lines under the cells of a tree view, with flat selected rows. */
static inline void vernisk_tree_view_set_cell_lines(GtkWidget *tree_view, gboolean lines) {
  g_return_if_fail(GTK_IS_TREE_VIEW(tree_view));
  vernisk_widget_set_marker(tree_view, VERNISK_LIST_VIEW_CELL_LINE, lines);
}

/* Dashed tree lines in front of the child rows of a tree view. */
static inline void vernisk_tree_view_set_tree_lines(GtkWidget *tree_view, gboolean lines) {
  g_return_if_fail(GTK_IS_TREE_VIEW(tree_view));
  vernisk_widget_set_marker(tree_view, VERNISK_DASH, lines);
}

/* TRUE when the widget is drawn by the engine, so its markers take effect:
 * its style is the engine's ThemeStyle. The style is known once the widget
 * is in a toplevel (realized, or after gtk_widget_ensure_style). */
static inline gboolean vernisk_widget_is_themed(GtkWidget *widget) {
  GType style_type = g_type_from_name("ThemeStyle");
  g_return_val_if_fail(GTK_IS_WIDGET(widget), FALSE);
  return style_type != 0 && gtk_widget_get_style(widget) != NULL &&
         g_type_is_a(G_OBJECT_TYPE(gtk_widget_get_style(widget)), style_type);
}

#endif /* VERNISK_NAMES_ONLY */

#endif /* VERNISK_MARKERS_H */
