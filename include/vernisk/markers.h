/* Vernisk marker keys.
 *
 * A host application chooses a special look for one of its widgets by storing
 * object data on it under one of these keys (g_object_set_data). The engine
 * only reads them; widget names are never looked at.
 *
 * This header is plain C so that C and C++ hosts can include it.
 */
#ifndef VERNISK_MARKERS_H
#define VERNISK_MARKERS_H

/* On a push button, any non-NULL value: a grey pill-shaped button, redrawn
 * in its highlight colours when focused, with its label centred in Arial. */
#define VERNISK_ROUND_GREY_BUTTON "_Round_grey_button_"
/* On a push button, any non-NULL value: the blue pill-shaped button. */
#define VERNISK_ROUND_BLUE_BUTTON "_Round_blue_button_"
/* On a push button, any non-NULL value: a green button with corner radius 3
 * and a dark green bold label. */
#define VERNISK_TSR_GREEN_BUTTON "_Tsr_2_5_green_button_"
/* On a push button, any non-NULL value: the grey radius-3 button. */
#define VERNISK_TSR_GREY_BUTTON "_Tsr_2_5_grey_button_"
/* On a push button, any non-NULL value: the orange radius-3 button. */
#define VERNISK_TSR_ORANGE_BUTTON "_Tsr_2_5_orange_button_"

/* On a scrollbar, any non-NULL value: the thin look (pill slider, no
 * steppers, a one-line trough). */
#define VERNISK_THIN_SCROLLBAR "TSR_2_5_SCROLLBAR"

/* On a check button, the value GINT_TO_POINTER (1): a three-state check box
 * whose mark comes from VERNISK_MULTI_STATE_CHECK_STATE instead of the
 * button's active state. */
#define VERNISK_MULTI_STATE_CHECK "DRAW_MULTI_STATE_CHECK_BUTTON"
/* On a three-state check button, the mark as GINT_TO_POINTER: 0 none,
 * 1 a filled square, 2 a tick; any other value draws no mark. */
#define VERNISK_MULTI_STATE_CHECK_STATE "MULTI_STATE_CHECK_BUTTON_STATE"

/* On a radio button, any non-NULL value: a flat page-indicator dot. */
#define VERNISK_CHANGE_PAGE_RADIO "DRAW_CHANGE_PAGE_RADIOBUTTON"

/* On a scrolled window, any non-NULL value: a grey outline around the
 * viewport it holds. */
#define VERNISK_SCROLLWINDOW_FRAME "DRAW_SCROLLWINDOW_FRAME"

/* On a check or radio button, the value GINT_TO_POINTER (1): no focus
 * indicator. */
#define VERNISK_NO_FOCUS_CHECK_RADIO "DRAW_DISK_PART_CHECK_RADIO"

/* On a tree view, any non-NULL value: a grey line under every cell and a
 * flat fill for selected rows. */
#define VERNISK_LIST_VIEW_CELL_LINE "DRAW_LIST_VIEW_CELL_LINE"

/* On a tree view, any non-NULL value: dashed tree lines in the cells of
 * child rows. */
#define VERNISK_DASH "DRAW_DASH"

#endif /* VERNISK_MARKERS_H */
