// SPDX-License-Identifier: LGPL-2.1-or-later
// The colour lines of the window-border themes, written by vernisk-palette:
// Xfwm4's themerc (its text; the frame itself is images the engine paints)
// and Openbox's themerc (which paints the frame from colours).
#ifndef VERNISK_TOOLS_PALETTE_WINDOW_BORDERS_H
#define VERNISK_TOOLS_PALETTE_WINDOW_BORDERS_H

#include <string>

std::string render_xfwm4_colours();
std::string render_openbox_colours();

// The marker lines round the block in both themerc files.
inline constexpr char kThemercBegin[] =
    "# ---- Written by \"make palette\" from src/paint/palette.h: change the colours there.";
inline constexpr char kThemercEnd[] = "# ---- End of the colours \"make palette\" writes.";

#endif  // VERNISK_TOOLS_PALETTE_WINDOW_BORDERS_H
