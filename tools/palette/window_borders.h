// SPDX-License-Identifier: LGPL-2.1-or-later
// The colour lines of the window-border themes, written by vernisk-palette:
// Xfwm4's themerc (its text; the frame itself is images the engine paints)
// and Openbox's themerc (which paints the frame from colours).
#ifndef VERNISK_TOOLS_PALETTE_WINDOW_BORDERS_H
#define VERNISK_TOOLS_PALETTE_WINDOW_BORDERS_H

#include <string>

#include "paint/palette.h"

// A window without the focus shows the same frame, quieter: each colour
// halfway to the window background (make_window_borders paints Xfwm4's
// images so, and the themerc colours are written so).
constexpr Rgb quieter(Rgb c) { return mean_of(c, palette::window_bg); }

// The title's text and the title buttons' signs: the plain buttons' label
// colour.
inline constexpr Rgb kTitleText = palette::label_text;

std::string render_xfwm4_colours();
std::string render_openbox_colours();

// The marker lines round the block in both themerc files.
inline constexpr char kThemercBegin[] =
    "# ---- Written by \"make palette\" from src/paint/palette.h: change the colours there.";
inline constexpr char kThemercEnd[] = "# ---- End of the colours \"make palette\" writes.";

#endif  // VERNISK_TOOLS_PALETTE_WINDOW_BORDERS_H
