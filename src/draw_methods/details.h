// SPDX-License-Identifier: LGPL-2.1-or-later
// What the draw methods ask of a call to decide it: its detail string and
// the look a host gave a push button. Detail strings end here; painters get
// what dispatch decoded from them.
#ifndef VERNISK_DRAW_METHODS_DETAILS_H
#define VERNISK_DRAW_METHODS_DETAILS_H

#include <gtk/gtk.h>

#include <cstring>

#include "draw_methods/widgets.h"
#include "vernisk/markers.h"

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

// The look a host gave a push button: the first look, in the order of
// VerniskButtonLook, whose marker is set on it; VERNISK_LOOK_PLAIN when none
// is. The same order as vernisk_button_get_look, without its type check: the
// engine asks only about widgets GTK draws as buttons.
inline VerniskButtonLook button_look(GtkWidget* button) {
  for (int look = VERNISK_LOOK_ROUND_GREY; look <= VERNISK_LOOK_ORANGE; ++look)
    if (has_marker(button, vernisk_button_look_key(VerniskButtonLook(look)))) return VerniskButtonLook(look);
  return VERNISK_LOOK_PLAIN;
}

#endif  // VERNISK_DRAW_METHODS_DETAILS_H
