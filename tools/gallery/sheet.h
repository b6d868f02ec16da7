// SPDX-License-Identifier: LGPL-2.1-or-later
// The reference sheet's builder, for the files that make the sheet:
// sheet.cpp lays it out and renders it, sheet_grid.cpp fills the grid of
// parts by state, sheet_sections.cpp the sections below the grid and the
// strip of 4x crops.
#ifndef VERNISK_GALLERY_SHEET_H
#define VERNISK_GALLERY_SHEET_H

#include <functional>
#include <vector>

#include "gallery.h"

namespace gallery {

constexpr int kCaptionWidth = 190;
constexpr int kCellWidth = 116;
constexpr int kZoom = 4;

class Sheet {
 public:
  Sheet();
  ~Sheet();
  GdkPixbuf* render();                       // new reference, or NULL
  std::vector<GdkRectangle> text_regions();  // after render

 private:
  // Layout helpers.
  GtkWidget* fixed(GtkWidget* child, int width, int height, float xalign = 0.0f);
  void state_row(const char* title, int height, const std::function<GtkWidget*(GtkStateType)>& make);
  void grid_heading(const char* title);
  GtkWidget* satellite(GtkWidget* child, GtkWidget* focus);
  void zoom(GtkWidget* source, GdkRectangle rect, std::function<void(GdkRectangle&)> locate);
  void grid_note(const char* text);
  void locate_row(GtkWidget* tree_view, GdkRectangle& rect, bool end);
  void text_widget(GtkWidget* widget) { whole_text_.push_back(widget); }

  // The grid of parts by state (sheet_grid.cpp), a heading each.
  void build_grid();
  void build_button_rows();
  void build_indicator_rows();
  void build_entry_rows();
  void build_scrollbar_rows();
  void build_menu_and_rows();
  // What follows the grid (sheet_sections.cpp).
  void build_free_sections(GtkWidget* box);
  void build_zoom_strip(GtkWidget* box);

  void collect_text(GtkWidget* widget, GtkWidget* toplevel, int dx, int dy, std::vector<GdkRectangle>& out);

  Stage stage_;
  GtkWidget* window_ = nullptr;
  GtkWidget* grid_ = nullptr;
  int grid_row_ = 0;

  struct Satellite {
    GtkWidget* window;
    GtkWidget* placeholder;
  };
  std::vector<Satellite> satellites_;
  // A crop of the source's allocation; negative x or y count from its right
  // or bottom edge; locate, when set, moves the crop at render time.
  struct Zoom {
    GtkWidget* source;
    GdkRectangle rect;
    GtkWidget* placeholder;
    std::function<void(GdkRectangle&)> locate;
  };
  std::vector<Zoom> zooms_;
  std::vector<GtkWidget*> whole_text_;
  std::vector<GdkRectangle> zoom_text_;
  // Widgets the zoom strip picks its crops from.
  GtkWidget* push_ = nullptr;
  GtkWidget* push_focused_ = nullptr;
  GtkWidget* grey_pill_ = nullptr;
  GtkWidget* blue_pill_ = nullptr;
  GtkWidget* green_ = nullptr;
  GtkWidget* orange_ = nullptr;
  GtkWidget* checks_ = nullptr;
  GtkWidget* radios_ = nullptr;
  GtkWidget* page_radios_ = nullptr;
  GtkWidget* marks_ = nullptr;
  GtkWidget* spin_ = nullptr;
  GtkWidget* scrollbar_ = nullptr;
  GtkWidget* thin_scrollbar_ = nullptr;
  GtkWidget* combo_ = nullptr;
  GtkWidget* combo_entry_ = nullptr;
  GtkWidget* list_combo_ = nullptr;
  GtkWidget* spin_cell_ = nullptr;
  GtkWidget* vscrollbar_ = nullptr;
  GtkWidget* entry_ = nullptr;
  GtkWidget* frame_ = nullptr;
  GtkWidget* tree_ = nullptr;
  GtkWidget* tree_view_ = nullptr;
  GtkWidget* one_column_ = nullptr;
  GtkWidget* one_column_view_ = nullptr;
  GtkWidget* tooltip_ = nullptr;
  GtkWidget* menu_ = nullptr;
  GtkWidget* arrows_ = nullptr;
};

}  // namespace gallery

#endif
