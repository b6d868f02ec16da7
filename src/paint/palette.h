// SPDX-License-Identifier: LGPL-2.1-or-later
// The look's colours, each written once under its name. The painters' tables
// take their rows from here, and tools/palette writes the same colours out
// for what GTK draws itself: the @define-color names of the GTK 3 twin
// (themes/Vernisk/gtk-3.0/palette.css), the colour lines of the gtkrc and
// those of the window borders' themerc files. After a change here, "make
// palette" rewrites them (and "make window-borders" the border images).
//
// The list is one macro, so that the engine and the generator read the same
// entries. Each entry is one of
//   GROUP(title)            the start of a group of related colours
//   COLOUR(name, r, g, b)   a colour of its own, 0-255 per channel
//   SAME(name, other)       another name for a colour above, where a second
//                           part takes it on purpose
//   MEAN(name, a, b)        the mean of two colours above (each channel
//                           rounded down): the one colour a CSS border side
//                           or symbolic icon takes where the engine shades
//                           from a to b
// Names are lower case with underscores, as GTK's own colour names are.
#ifndef VERNISK_PAINT_PALETTE_H
#define VERNISK_PAINT_PALETTE_H

#include "drawing/tintwork.h"

// clang-format off
#define VERNISK_PALETTE(GROUP, COLOUR, SAME, MEAN) \
  GROUP("Shared by several parts") \
  /* The grey of the spin button's panel and of the frames that meet it. */ \
  COLOUR(grey_frame, 154, 156, 163) \
  /* The grey of an insensitive toggle or spin arrow. */ \
  COLOUR(insensitive_arrow, 175, 175, 175) \
  /* The border of a pressed button box: push, combo and spin stepper. */ \
  COLOUR(pressed_border, 44, 98, 139) \
  /* The border of a button box under the pointer: combo, spin stepper, \
     scrollbar slider. */ \
  COLOUR(hover_border, 60, 127, 177) \
  /* The keyboard focus ring. */ \
  COLOUR(focus_ring, 47, 212, 255) \
  /* The dark grey of plain button and check labels. */ \
  COLOUR(label_text, 34, 34, 34) \
  \
  GROUP("Push buttons: the two-tone body, its halo and border, by state") \
  COLOUR(push_normal_lower_start, 219, 219, 219) \
  COLOUR(push_normal_lower_end, 207, 207, 207) \
  COLOUR(push_normal_upper_start, 254, 254, 254) \
  COLOUR(push_normal_upper_end, 236, 236, 236) \
  COLOUR(push_normal_halo, 244, 244, 244) \
  COLOUR(push_normal_border, 139, 139, 139) \
  COLOUR(push_active_lower_start, 152, 209, 239) \
  COLOUR(push_active_lower_end, 104, 179, 219) \
  COLOUR(push_active_upper_start, 229, 244, 252) \
  COLOUR(push_active_upper_end, 196, 229, 246) \
  COLOUR(push_active_halo, 158, 176, 186) \
  COLOUR(push_prelight_lower_start, 192, 229, 251) \
  COLOUR(push_prelight_lower_end, 169, 216, 243) \
  COLOUR(push_prelight_upper_start, 234, 246, 252) \
  COLOUR(push_prelight_upper_end, 218, 240, 251) \
  COLOUR(push_prelight_halo, 233, 245, 251) \
  COLOUR(push_prelight_border, 63, 126, 173) \
  /* Insensitive, the body is flat; halo and border stay NORMAL's. */ \
  COLOUR(push_insensitive_body, 241, 245, 241) \
  \
  GROUP("Combo box buttons: the two-tone body by state, a white halo") \
  COLOUR(combo_normal_upper_start, 242, 242, 242) \
  COLOUR(combo_normal_upper_end, 235, 235, 235) \
  COLOUR(combo_normal_lower_start, 219, 219, 219) \
  COLOUR(combo_normal_lower_end, 204, 204, 204) \
  COLOUR(combo_halo, 255, 255, 255) \
  COLOUR(combo_active_upper_start, 222, 237, 246) \
  COLOUR(combo_active_upper_end, 201, 231, 247) \
  COLOUR(combo_active_lower_start, 152, 209, 239) \
  COLOUR(combo_active_lower_end, 102, 175, 215) \
  COLOUR(combo_prelight_upper_start, 234, 246, 253) \
  COLOUR(combo_prelight_upper_end, 217, 240, 252) \
  COLOUR(combo_prelight_lower_start, 188, 229, 252) \
  COLOUR(combo_prelight_lower_end, 167, 217, 245) \
  /* Insensitive: body and halo in one flat grey. */ \
  COLOUR(combo_insensitive, 230, 230, 230) \
  \
  GROUP("Column headers of tree views and lists") \
  COLOUR(header_top, 249, 249, 249) \
  COLOUR(header_bottom, 245, 245, 245) \
  COLOUR(header_bottom_edge, 234, 234, 234) \
  COLOUR(header_left_light, 255, 255, 255) \
  COLOUR(header_separator, 210, 210, 210) \
  COLOUR(header_active_body, 138, 209, 245) \
  COLOUR(header_active_upper_half, 188, 228, 249) \
  COLOUR(header_active_border, 79, 143, 174) \
  COLOUR(header_prelight_body, 186, 238, 253) \
  COLOUR(header_prelight_upper_half, 227, 247, 255) \
  COLOUR(header_prelight_border, 105, 187, 227) \
  \
  GROUP("Grey pills (vernisk-round-grey): body, halo, border from top to bottom, label") \
  COLOUR(round_grey_normal_lower_start, 215, 215, 215) \
  COLOUR(round_grey_normal_lower_end, 211, 211, 211) \
  COLOUR(round_grey_normal_upper_start, 231, 231, 231) \
  COLOUR(round_grey_normal_upper_end, 220, 220, 220) \
  COLOUR(round_grey_normal_halo, 238, 238, 238) \
  COLOUR(round_grey_normal_border_start, 147, 147, 147) \
  COLOUR(round_grey_normal_border_end, 98, 98, 98) \
  COLOUR(round_grey_active_lower_start, 184, 226, 249) \
  COLOUR(round_grey_active_lower_end, 127, 197, 236) \
  COLOUR(round_grey_active_upper_start, 207, 235, 251) \
  COLOUR(round_grey_active_upper_end, 195, 230, 250) \
  COLOUR(round_grey_active_halo, 123, 179, 210) \
  COLOUR(round_grey_active_border_start, 130, 130, 130) \
  COLOUR(round_grey_active_border_end, 108, 123, 132) \
  COLOUR(round_grey_prelight_lower_start, 214, 238, 251) \
  COLOUR(round_grey_prelight_lower_end, 189, 227, 248) \
  COLOUR(round_grey_prelight_upper_start, 254, 254, 255) \
  COLOUR(round_grey_prelight_upper_end, 222, 241, 252) \
  COLOUR(round_grey_prelight_halo, 220, 241, 252) \
  COLOUR(round_grey_prelight_border_start, 130, 130, 130) \
  COLOUR(round_grey_prelight_border_end, 137, 137, 137) \
  COLOUR(round_grey_insensitive_lower_start, 241, 241, 241) \
  COLOUR(round_grey_insensitive_lower_end, 239, 239, 239) \
  COLOUR(round_grey_insensitive_upper_start, 249, 249, 249) \
  COLOUR(round_grey_insensitive_upper_end, 242, 242, 242) \
  COLOUR(round_grey_insensitive_halo, 240, 240, 240) \
  COLOUR(round_grey_insensitive_border_start, 193, 193, 193) \
  COLOUR(round_grey_insensitive_border_end, 190, 190, 190) \
  COLOUR(round_grey_label, 48, 48, 48) \
  /* Pressed, hovered and in a selected row. */ \
  COLOUR(round_grey_label_lit, 0, 0, 0) \
  COLOUR(round_grey_label_insensitive, 111, 111, 111) \
  \
  GROUP("Blue pills (vernisk-round-blue): body, halo, border from top to bottom, label") \
  COLOUR(round_blue_normal_lower_start, 45, 127, 204) \
  COLOUR(round_blue_normal_lower_end, 34, 113, 188) \
  COLOUR(round_blue_normal_upper_start, 58, 144, 224) \
  COLOUR(round_blue_normal_upper_end, 66, 140, 211) \
  COLOUR(round_blue_normal_halo, 66, 140, 211) \
  COLOUR(round_blue_normal_border_start, 50, 114, 177) \
  COLOUR(round_blue_normal_border_end, 11, 90, 168) \
  COLOUR(round_blue_active_lower_start, 75, 135, 204) \
  COLOUR(round_blue_active_lower_end, 37, 102, 178) \
  COLOUR(round_blue_active_upper_start, 62, 136, 220) \
  COLOUR(round_blue_active_upper_end, 87, 144, 209) \
  COLOUR(round_blue_active_halo, 49, 122, 207) \
  COLOUR(round_blue_active_border_start, 24, 84, 156) \
  COLOUR(round_blue_active_border_end, 11, 75, 153) \
  COLOUR(round_blue_prelight_lower_start, 82, 166, 222) \
  COLOUR(round_blue_prelight_lower_end, 54, 145, 208) \
  COLOUR(round_blue_prelight_upper_start, 89, 176, 235) \
  COLOUR(round_blue_prelight_upper_end, 96, 174, 226) \
  COLOUR(round_blue_prelight_halo, 111, 180, 229) \
  COLOUR(round_blue_prelight_border_start, 40, 127, 194) \
  COLOUR(round_blue_prelight_border_end, 17, 116, 191) \
  COLOUR(round_blue_insensitive_lower_start, 145, 145, 145) \
  COLOUR(round_blue_insensitive_lower_end, 116, 116, 116) \
  COLOUR(round_blue_insensitive_upper_start, 149, 149, 149) \
  COLOUR(round_blue_insensitive_upper_end, 157, 157, 157) \
  COLOUR(round_blue_insensitive_halo, 136, 136, 136) \
  COLOUR(round_blue_insensitive_border_start, 101, 101, 101) \
  COLOUR(round_blue_insensitive_border_end, 90, 90, 90) \
  COLOUR(round_blue_normal_label, 244, 247, 249) \
  COLOUR(round_blue_active_label, 243, 246, 249) \
  COLOUR(round_blue_prelight_label, 244, 248, 250) \
  /* In a selected row. */ \
  COLOUR(round_blue_selected_label, 0, 0, 0) \
  COLOUR(round_blue_insensitive_label, 247, 247, 247) \
  \
  GROUP("Coloured buttons (vernisk-green, -grey, -orange): fill start, middle, end, border, label") \
  COLOUR(green_normal_start, 161, 225, 41) \
  COLOUR(green_normal_middle, 143, 217, 36) \
  COLOUR(green_normal_end, 136, 213, 34) \
  COLOUR(green_active_start, 140, 201, 29) \
  COLOUR(green_active_end, 117, 183, 29) \
  COLOUR(green_prelight_start, 136, 213, 35) \
  COLOUR(green_prelight_middle, 142, 216, 36) \
  COLOUR(green_prelight_end, 161, 225, 41) \
  COLOUR(green_border, 108, 163, 6) \
  COLOUR(green_label, 27, 93, 7) \
  COLOUR(grey_normal_start, 245, 246, 247) \
  COLOUR(grey_normal_middle, 237, 238, 239) \
  COLOUR(grey_normal_end, 234, 235, 236) \
  COLOUR(grey_active_start, 228, 228, 228) \
  COLOUR(grey_active_end, 232, 233, 234) \
  COLOUR(grey_prelight_start, 234, 235, 236) \
  COLOUR(grey_prelight_middle, 237, 238, 239) \
  COLOUR(grey_prelight_end, 245, 246, 247) \
  /* Grey's border, in every state. */ \
  COLOUR(grey_border, 192, 198, 197) \
  COLOUR(grey_label, 54, 54, 54) \
  COLOUR(grey_prelight_label, 0, 0, 0) \
  COLOUR(orange_normal_start, 255, 186, 35) \
  COLOUR(orange_normal_middle, 255, 169, 34) \
  COLOUR(orange_normal_end, 255, 163, 33) \
  COLOUR(orange_active_start, 240, 174, 20) \
  COLOUR(orange_active_end, 241, 152, 27) \
  COLOUR(orange_prelight_start, 255, 163, 33) \
  COLOUR(orange_prelight_middle, 255, 168, 34) \
  COLOUR(orange_prelight_end, 255, 186, 35) \
  COLOUR(orange_border, 212, 127, 10) \
  COLOUR(orange_label, 114, 67, 1) \
  COLOUR(orange_active_label, 91, 53, 1) \
  COLOUR(orange_prelight_label, 76, 45, 1) \
  /* Every look, insensitive: a flat fill (with green's and orange's \
     border), the label grey. */ \
  COLOUR(coloured_insensitive_fill, 233, 234, 235) \
  COLOUR(coloured_insensitive_border, 209, 209, 209) \
  COLOUR(coloured_insensitive_label, 183, 183, 183) \
  \
  GROUP("Check boxes and radio buttons: the box or disc, its inner light and dark, the marks") \
  COLOUR(indicator_normal_fill, 244, 244, 244) \
  COLOUR(indicator_normal_outline, 143, 143, 143) \
  COLOUR(indicator_normal_inner_light, 246, 246, 246) \
  COLOUR(indicator_normal_inner_dark, 203, 207, 213) \
  COLOUR(indicator_normal_inner_outline_light, 233, 233, 233) \
  COLOUR(indicator_normal_inner_outline_dark, 174, 179, 185) \
  COLOUR(indicator_prelight_fill, 222, 240, 250) \
  COLOUR(indicator_prelight_outline, 85, 134, 163) \
  COLOUR(indicator_prelight_inner_light, 231, 247, 254) \
  COLOUR(indicator_prelight_inner_dark, 177, 223, 253) \
  COLOUR(indicator_prelight_inner_outline_light, 207, 236, 253) \
  COLOUR(indicator_prelight_inner_outline_dark, 121, 198, 249) \
  COLOUR(indicator_insensitive_fill, 240, 240, 240) \
  COLOUR(indicator_insensitive_outline, 177, 177, 177) \
  COLOUR(check_normal_mark, 76, 97, 152) \
  COLOUR(check_prelight_mark, 4, 34, 113) \
  COLOUR(check_insensitive_mark, 191, 191, 191) \
  COLOUR(radio_normal_dot_start, 199, 235, 253) \
  COLOUR(radio_normal_dot_end, 11, 130, 199) \
  COLOUR(radio_normal_dot_outline, 25, 52, 74) \
  COLOUR(radio_prelight_dot_start, 233, 247, 254) \
  COLOUR(radio_prelight_dot_end, 13, 160, 243) \
  COLOUR(radio_prelight_dot_outline, 24, 53, 75) \
  COLOUR(radio_insensitive_dot_start, 213, 213, 213) \
  COLOUR(radio_insensitive_dot_end, 180, 180, 180) \
  COLOUR(radio_insensitive_dot_outline, 152, 152, 152) \
  /* The page indicator's flat dot, and its fill on the current page. */ \
  COLOUR(page_dot_fill, 255, 255, 255) \
  COLOUR(page_dot_ring, 100, 100, 100) \
  COLOUR(page_dot_current, 10, 89, 141) \
  \
  GROUP("Entries and spin buttons") \
  COLOUR(entry_frame, 173, 184, 192) \
  /* The darker line one pixel below an entry's top edge. */ \
  COLOUR(entry_top_line, 130, 145, 155) \
  COLOUR(entry_fill, 255, 255, 255) \
  COLOUR(entry_insensitive_fill, 230, 230, 230) \
  COLOUR(stepper_normal_border, 171, 173, 179) \
  COLOUR(stepper_normal_top, 241, 241, 241) \
  COLOUR(stepper_normal_bottom, 209, 209, 209) \
  COLOUR(stepper_active_top, 194, 228, 246) \
  COLOUR(stepper_active_bottom, 145, 204, 235) \
  COLOUR(stepper_prelight_top, 233, 246, 253) \
  COLOUR(stepper_prelight_bottom, 210, 237, 252) \
  COLOUR(stepper_insensitive, 230, 230, 230) \
  COLOUR(spin_arrow, 112, 133, 209) \
  \
  GROUP("Frames") \
  COLOUR(combo_frame, 112, 112, 112) \
  COLOUR(viewport_frame, 160, 160, 160) \
  COLOUR(labelled_frame, 184, 214, 251) \
  \
  GROUP("Menus: the menu's outline, icon strip and its line, a highlighted item") \
  COLOUR(menu_border, 151, 151, 151) \
  COLOUR(menu_strip, 233, 237, 249) \
  COLOUR(menu_separator, 207, 215, 239) \
  COLOUR(menu_item_border, 124, 161, 205) \
  COLOUR(menu_item_top, 255, 255, 255) \
  COLOUR(menu_item_middle, 215, 235, 242) \
  COLOUR(menu_item_bottom, 197, 227, 235) \
  \
  GROUP("Scrollbars: the glossy slider's two halves, grip and border by state, its glow, the thin look, troughs, arrows") \
  COLOUR(slider_normal_first_start, 245, 245, 245) \
  COLOUR(slider_normal_first_end, 233, 233, 233) \
  COLOUR(slider_normal_second_start, 217, 218, 220) \
  COLOUR(slider_normal_second_end, 192, 192, 196) \
  COLOUR(slider_normal_grip_dark, 177, 177, 177) \
  COLOUR(slider_normal_grip_light, 199, 199, 199) \
  COLOUR(slider_normal_border, 151, 151, 151) \
  COLOUR(slider_active_first_start, 206, 237, 250) \
  COLOUR(slider_active_first_end, 181, 228, 247) \
  COLOUR(slider_active_second_start, 111, 202, 240) \
  COLOUR(slider_active_second_end, 102, 186, 221) \
  COLOUR(slider_active_grip_dark, 26, 64, 85) \
  COLOUR(slider_active_grip_light, 91, 151, 183) \
  COLOUR(slider_active_border, 24, 89, 138) \
  COLOUR(slider_prelight_first_start, 227, 244, 252) \
  COLOUR(slider_prelight_first_end, 214, 238, 251) \
  COLOUR(slider_prelight_second_start, 169, 219, 246) \
  COLOUR(slider_prelight_second_end, 156, 202, 227) \
  COLOUR(slider_prelight_grip_dark, 63, 132, 164) \
  COLOUR(slider_prelight_grip_light, 98, 168, 202) \
  COLOUR(slider_glow_start, 245, 245, 245) \
  COLOUR(slider_glow_end, 207, 207, 209) \
  /* The thin slider: light at rest, dark while pressed or hovered. */ \
  COLOUR(thin_slider, 182, 182, 182) \
  COLOUR(thin_slider_active, 106, 106, 106) \
  /* The thin scrollbar's one-line trough. */ \
  COLOUR(thin_trough_line, 202, 204, 206) \
  COLOUR(trough_fill_start, 231, 231, 231) \
  COLOUR(trough_fill_end, 242, 242, 242) \
  COLOUR(trough_edge_start, 227, 227, 227) \
  COLOUR(trough_edge_end, 234, 234, 234) \
  COLOUR(scroll_arrow_normal_dark, 45, 45, 45) \
  COLOUR(scroll_arrow_normal_light, 191, 191, 191) \
  COLOUR(scroll_arrow_active_dark, 13, 31, 41) \
  COLOUR(scroll_arrow_active_light, 143, 184, 206) \
  COLOUR(scroll_arrow_prelight_dark, 12, 38, 52) \
  COLOUR(scroll_arrow_prelight_light, 141, 198, 229) \
  \
  GROUP("Tooltips: the gradient, and the outline drawn at a quarter opacity") \
  COLOUR(tooltip_top, 252, 252, 252) \
  COLOUR(tooltip_bottom, 229, 229, 240) \
  COLOUR(tooltip_outline, 0, 0, 0) \
  \
  GROUP("Tree rows: a selected row with and without the focus, cell lines, tree lines") \
  COLOUR(row_focused_top, 220, 235, 252) \
  COLOUR(row_focused_bottom, 193, 219, 252) \
  COLOUR(row_focused_border, 125, 162, 206) \
  /* A flat list's selected row is filled in one colour. */ \
  COLOUR(row_focused_flat, 212, 235, 251) \
  COLOUR(row_unfocused_top, 250, 250, 250) \
  COLOUR(row_unfocused_bottom, 229, 229, 229) \
  COLOUR(row_unfocused_border, 217, 217, 217) \
  COLOUR(row_unfocused_flat, 229, 229, 229) \
  COLOUR(row_inner_line, 255, 255, 255) \
  COLOUR(cell_separator, 193, 193, 193) \
  COLOUR(tree_line, 0, 0, 0) \
  \
  GROUP("What GTK draws itself: the gtkrc's colours, also the GTK 3 twin's base colours") \
  /* Window and dialog backgrounds: a neutral light grey, lighter than \
     GTK's warm default, so the white entries and the pale blue highlights \
     keep their contrast and the grey buttons stand out from it. */ \
  COLOUR(window_bg, 237, 237, 237) \
  /* Troughs GTK draws itself, such as a scale's: a step darker than the \
     background. */ \
  COLOUR(trough_bg, 220, 220, 220) \
  /* Under the pointer (the slider of a scale GTK draws itself), and the \
     filled part of progress bars: the light blue of the hovered scrollbar \
     slider, strong enough to stand out from the grey trough. */ \
  SAME(hover_bg, slider_prelight_second_start) \
  /* The selection colour of what GTK draws itself (an assistant's page \
     header, selected text in entries and text views while the widget has \
     the keyboard focus): the blue of the focused row highlight. */ \
  SAME(selection_bg, row_focused_bottom) \
  /* Selected text of a widget without the keyboard focus: the unfocused \
     row's grey. */ \
  SAME(unfocused_selection_bg, row_unfocused_bottom) \
  /* Label text: the engine's own dark grey for button and check labels; \
     also the label of a notebook tab that is not in front. */ \
  SAME(window_fg, label_text) \
  /* Text on highlights: a highlighted menu item, a progress bar's filled \
     part and the header on the selection colour sit on light blue, so their \
     text stays dark (GTK's default is white, which all but vanishes \
     there). */ \
  COLOUR(highlight_fg, 0, 0, 0) \
  COLOUR(insensitive_fg, 140, 140, 140) \
  /* Text areas: white like the entry's background, light grey when \
     disabled, as a disabled entry is filled. */ \
  SAME(view_bg, entry_fill) \
  SAME(insensitive_view_bg, entry_insensitive_fill) \
  /* Text in entries, text views, tree and list rows, selected or not: the \
     highlights are pale (blue with focus, grey without), so it is dark in \
     both; GTK's default white is unreadable on them. */ \
  COLOUR(view_fg, 0, 0, 0) \
  /* Disabled entries and disabled check-box labels: grey that still reads \
     on the light grey fill. */ \
  COLOUR(insensitive_view_fg, 128, 128, 128) \
  \
  GROUP("Only for the GTK 3 twin: one colour where the engine shades from one to another") \
  /* A pill's sides between its top and bottom border colours. */ \
  MEAN(round_grey_normal_border_side, round_grey_normal_border_start, round_grey_normal_border_end) \
  MEAN(round_grey_active_border_side, round_grey_active_border_start, round_grey_active_border_end) \
  MEAN(round_grey_prelight_border_side, round_grey_prelight_border_start, round_grey_prelight_border_end) \
  MEAN(round_grey_insensitive_border_side, round_grey_insensitive_border_start, \
       round_grey_insensitive_border_end) \
  MEAN(round_blue_normal_border_side, round_blue_normal_border_start, round_blue_normal_border_end) \
  MEAN(round_blue_active_border_side, round_blue_active_border_start, round_blue_active_border_end) \
  MEAN(round_blue_prelight_border_side, round_blue_prelight_border_start, round_blue_prelight_border_end) \
  MEAN(round_blue_insensitive_border_side, round_blue_insensitive_border_start, \
       round_blue_insensitive_border_end) \
  /* The scrollbar trough's colour under its gradient, the slider's glow, \
     and the stepper arrows in one colour. */ \
  MEAN(trough_fill, trough_fill_start, trough_fill_end) \
  MEAN(slider_glow, slider_glow_start, slider_glow_end) \
  MEAN(scroll_arrow_normal, scroll_arrow_normal_dark, scroll_arrow_normal_light) \
  MEAN(scroll_arrow_active, scroll_arrow_active_dark, scroll_arrow_active_light) \
  MEAN(scroll_arrow_prelight, scroll_arrow_prelight_dark, scroll_arrow_prelight_light) \
  /* A selected row's colour under its gradient. */ \
  MEAN(row_focused_middle, row_focused_top, row_focused_bottom) \
  MEAN(row_unfocused_middle, row_unfocused_top, row_unfocused_bottom) \
  \
  GROUP("Only for the GTK 3 twin: GTK 3's own parts") \
  /* The shades GTK+ 2 draws round what it draws itself in the window's \
     grey (menu bars, toolbars, progress bars, a scale's slider): white at \
     the top left, a dark grey and black at the bottom right; a scale's \
     trough sunk in by a darker grey, a progress bar's filled part raised \
     over a darker blue. */ \
  COLOUR(bevel_light, 255, 255, 255) \
  COLOUR(bevel_dark, 166, 166, 166) \
  COLOUR(bevel_black, 0, 0, 0) \
  COLOUR(trough_bevel_dark, 154, 154, 154) \
  COLOUR(bar_bevel_dark, 83, 164, 208) \
  /* The label of a dialog's suggested action on the green coloured button: \
     a step darker than the button's own, to read at 4.5:1 in every state. \
     The destructive action takes the orange button's labels. */ \
  COLOUR(action_label, 18, 66, 4) \
  COLOUR(action_active_label, 12, 44, 3) \
  /* A switch's track: the line of shade along its top, off and on. */ \
  COLOUR(switch_off_line, 200, 200, 200) \
  COLOUR(switch_on_line, 140, 200, 232) \
  /* Info bars: the labelled frame's blue on a paler blue; a warning on the \
     pale orange of the orange button, an error on a pale red. */ \
  COLOUR(info_bg, 235, 244, 254) \
  COLOUR(warning_bg, 255, 238, 200) \
  COLOUR(error_bg, 250, 222, 218) \
  COLOUR(error_border, 190, 90, 80) \
  /* Links: the pressed slider's dark blue, which reads on the window's grey \
     and on white. */ \
  SAME(link_fg, slider_active_border) \
  /* Shadows under popovers and client-side windows, at a fraction of it. */ \
  SAME(shadow, tooltip_outline)
// clang-format on

// The mean of two colours, each channel rounded down.
constexpr Rgb mean_of(Rgb a, Rgb b) { return {(a.red + b.red) / 2, (a.green + b.green) / 2, (a.blue + b.blue) / 2}; }

// The colours as constants: palette::push_normal_border and so on.
namespace palette {
#define VERNISK_PALETTE_GROUP(title)
#define VERNISK_PALETTE_COLOUR(name, r, g, b) inline constexpr Rgb name{r, g, b};
#define VERNISK_PALETTE_SAME(name, other) inline constexpr Rgb name = other;
#define VERNISK_PALETTE_MEAN(name, a, b) inline constexpr Rgb name = mean_of(a, b);
VERNISK_PALETTE(VERNISK_PALETTE_GROUP, VERNISK_PALETTE_COLOUR, VERNISK_PALETTE_SAME, VERNISK_PALETTE_MEAN)
#undef VERNISK_PALETTE_GROUP
#undef VERNISK_PALETTE_COLOUR
#undef VERNISK_PALETTE_SAME
#undef VERNISK_PALETTE_MEAN
}  // namespace palette

// A colour as the six lower-case hex digits markup takes (no "#"); a
// default HexColour is the empty text.
struct HexColour {
  char digits[7];
};

constexpr HexColour hex_of(Rgb c) {
  constexpr char kDigits[] = "0123456789abcdef";
  return {{kDigits[c.red >> 4], kDigits[c.red & 15], kDigits[c.green >> 4], kDigits[c.green & 15], kDigits[c.blue >> 4],
           kDigits[c.blue & 15], '\0'}};
}

// The gtkrc's colours: each line of the default style, by GTK's colour
// slots (bg, fg, base, text) and states.
struct RcColour {
  const char* slot;
  Rgb colour;
};
inline constexpr RcColour kRcColours[] = {
    {"bg[NORMAL]", palette::window_bg},
    {"bg[INSENSITIVE]", palette::window_bg},
    {"bg[PRELIGHT]", palette::hover_bg},
    {"bg[ACTIVE]", palette::trough_bg},
    {"bg[SELECTED]", palette::selection_bg},
    // ACTIVE is the label of a notebook tab that is not in front.
    {"fg[NORMAL]", palette::window_fg},
    {"fg[ACTIVE]", palette::window_fg},
    {"fg[PRELIGHT]", palette::highlight_fg},
    {"fg[SELECTED]", palette::highlight_fg},
    {"fg[INSENSITIVE]", palette::insensitive_fg},
    {"base[NORMAL]", palette::view_bg},
    {"base[PRELIGHT]", palette::view_bg},
    {"base[INSENSITIVE]", palette::insensitive_view_bg},
    {"base[SELECTED]", palette::selection_bg},
    {"base[ACTIVE]", palette::unfocused_selection_bg},
    {"text[NORMAL]", palette::view_fg},
    {"text[PRELIGHT]", palette::view_fg},
    {"text[SELECTED]", palette::view_fg},
    {"text[ACTIVE]", palette::view_fg},
    {"text[INSENSITIVE]", palette::insensitive_view_fg},
};

#endif  // VERNISK_PAINT_PALETTE_H
