// SPDX-License-Identifier: LGPL-2.1-or-later
// The reference sheet: every part the engine paints, in every state it has
// colours for, every marker and every shadow type of the indicators, at 1x,
// and a strip of corners and outlines at 4x.
//
// It is rendered in an offscreen window with fixed sizes everywhere, so the
// same machine gives the same pixels on every run. Widgets that must be their
// window's focus widget (gtk_widget_is_focus) get an offscreen window of their
// own whose pixels are copied into a placeholder of the same size.
#include "sheet.h"

#include <algorithm>
#include <cstdio>

namespace gallery {

// Builds the whole widget tree without showing window_. The order matters: build_grid and
// build_free_sections store the widgets that build_zoom_strip takes its crops from, and the strip
// drops a crop whose source pointer is still null.
Sheet::Sheet() {
  window_ = gtk_offscreen_window_new();
  GtkWidget* box = gtk_vbox_new(FALSE, 10);
  gtk_container_set_border_width(GTK_CONTAINER(box), 12);
  gtk_box_pack_start(GTK_BOX(box), heading("Vernisk reference sheet"), FALSE, FALSE, 0);

  grid_ = gtk_table_new(1, 6, FALSE);
  gtk_table_set_row_spacings(GTK_TABLE(grid_), 4);
  gtk_table_set_col_spacings(GTK_TABLE(grid_), 6);
  build_grid();
  gtk_box_pack_start(GTK_BOX(box), grid_, FALSE, FALSE, 0);
  build_free_sections(box);
  build_zoom_strip(box);
  gtk_container_add(GTK_CONTAINER(window_), box);
}

Sheet::~Sheet() {
  // Satellites are toplevels of their own, so destroying window_ would not take them along; their
  // placeholders do go with window_.
  for (Satellite& s : satellites_) gtk_widget_destroy(s.window);
  gtk_widget_destroy(window_);
}

// With both scales at zero the child keeps its own size and is centred vertically. The size
// request sits on the alignment, so it sets the space in the layout whatever the child asks for,
// and a larger child is squeezed into it.
GtkWidget* Sheet::fixed(GtkWidget* child, int width, int height, float xalign) {
  GtkWidget* align = gtk_alignment_new(xalign, 0.5f, 0.0f, 0.0f);
  gtk_container_add(GTK_CONTAINER(align), child);
  gtk_widget_set_size_request(align, width, height);
  return align;
}

void Sheet::grid_heading(const char* title) {
  gtk_table_resize(GTK_TABLE(grid_), grid_row_ + 1, 6);
  gtk_table_attach(GTK_TABLE(grid_), fixed(heading(title), kCaptionWidth, 26), 0, 1, grid_row_, grid_row_ + 1, GTK_FILL,
                   GTK_FILL, 0, 0);
  // Walks kStates as state_row does, which keeps each state name above the cells of that state.
  for (int s = 0; s < 5; ++s) {
    gtk_table_attach(GTK_TABLE(grid_), fixed(caption(state_name(kStates[s])), kCellWidth, 26), s + 1, s + 2, grid_row_,
                     grid_row_ + 1, GTK_FILL, GTK_FILL, 0, 0);
  }
  ++grid_row_;
}

// Calls make five times before it returns, once per state, so callbacks may capture locals by
// reference. State index 2 lands between table edges 3 and 4, because column 0 holds the caption.
void Sheet::state_row(const char* title, int height, const std::function<GtkWidget*(GtkStateType)>& make) {
  gtk_table_resize(GTK_TABLE(grid_), grid_row_ + 1, 6);
  gtk_table_attach(GTK_TABLE(grid_), fixed(caption(title), kCaptionWidth, height), 0, 1, grid_row_, grid_row_ + 1,
                   GTK_FILL, GTK_FILL, 0, 0);
  for (int s = 0; s < 5; ++s) {
    gtk_table_attach(GTK_TABLE(grid_), fixed(make(kStates[s]), kCellWidth, height), s + 1, s + 2, grid_row_,
                     grid_row_ + 1, GTK_FILL, GTK_FILL, 0, 0);
  }
  ++grid_row_;
}

GtkWidget* Sheet::satellite(GtkWidget* child, GtkWidget* focus) {
  GtkWidget* window = gtk_offscreen_window_new();
  gtk_container_add(GTK_CONTAINER(window), child);
  gtk_widget_show_all(window);
  if (focus != nullptr) gtk_widget_grab_focus(focus);
  GtkRequisition size;
  // Asked after show_all, since a window leaves a hidden child out of its request and the
  // placeholder would come out too small.
  gtk_widget_size_request(window, &size);
  GtkWidget* placeholder = gtk_drawing_area_new();
  gtk_widget_set_size_request(placeholder, size.width, size.height);
  satellites_.push_back({window, placeholder});
  return placeholder;
}

// Only reserves the enlarged area and records the crop; a 14 by 14 crop reserves 56 by 56. The
// pixels are filled in by render.
void Sheet::zoom(GtkWidget* source, GdkRectangle rect, std::function<void(GdkRectangle&)> locate) {
  GtkWidget* placeholder = gtk_drawing_area_new();
  gtk_widget_set_size_request(placeholder, rect.width * kZoom, rect.height * kZoom);
  zooms_.push_back({source, rect, placeholder, std::move(locate)});
}

void Sheet::grid_note(const char* text) {
  gtk_table_resize(GTK_TABLE(grid_), grid_row_ + 1, 6);
  // The note spans all six columns: 190 + 5 * 116 + 30 = 800, where 30 is the five column gaps of
  // 6.
  gtk_table_attach(GTK_TABLE(grid_), fixed(caption(text), kCaptionWidth + 5 * kCellWidth + 30, 20), 0, 6, grid_row_,
                   grid_row_ + 1, GTK_FILL, GTK_FILL, 0, 0);
  ++grid_row_;
}

// The selected child row's first or last pixels in the focused tree view
// (which sits at its satellite window's origin, as at its placeholder's).
void Sheet::locate_row(GtkWidget* tree_view, GdkRectangle& rect, bool end) {
  if (tree_view == nullptr) return;
  GtkTreeView* view = GTK_TREE_VIEW(tree_view);
  // The same path that build_free_sections hands to sample_tree_view for tree stores; the two must
  // change together.
  GtkTreePath* path = gtk_tree_path_new_from_string("0:1");
  GList* columns = gtk_tree_view_get_columns(view);
  GtkTreeViewColumn* column = GTK_TREE_VIEW_COLUMN(end ? g_list_last(columns)->data : columns->data);
  // Frees just the list; the columns still belong to the view. With a single column, first and
  // last are the same one.
  g_list_free(columns);
  GdkRectangle bg;
  gtk_tree_view_get_background_area(view, path, column, &bg);
  gtk_tree_path_free(path);
  gint x = 0, y = 0;
  // The background area is in bin window coordinates, which leave out the header, while crops are
  // relative to the widget.
  gtk_tree_view_convert_bin_window_to_widget_coords(view, bg.x, bg.y, &x, &y);
  // Either crop reaches one pixel beyond the row, so the row's outer edge is in the picture.
  rect.x = end ? x + bg.width - rect.width + 1 : x - 1;
  rect.y = y + (bg.height - rect.height) / 2;
}

namespace {

// The widget's top-left corner in the toplevel's coordinates.
bool origin_in(GtkWidget* widget, GtkWidget* toplevel, int* x, int* y) {
  // Fails when the two share no toplevel or one is not realized; x and y must not be used then.
  return gtk_widget_translate_coordinates(widget, toplevel, 0, 0, x, y);
}

}  // namespace

// Works in a fixed order: show, check the engine, apply the stage, settle, take the snapshot,
// paste the satellites, then enlarge the crops. The later steps need final allocations and draw
// into the snapshot itself.
GdkPixbuf* Sheet::render() {
  gtk_widget_show_all(window_);
  if (!engine_loaded(window_)) return nullptr;
  stage_.apply();
  settle(8);
  GdkPixbuf* sheet = gtk_offscreen_window_get_pixbuf(GTK_OFFSCREEN_WINDOW(window_));
  if (sheet == nullptr) return nullptr;
  for (Satellite& s : satellites_) {
    GdkPixbuf* pixels = gtk_offscreen_window_get_pixbuf(GTK_OFFSCREEN_WINDOW(s.window));
    int x = 0, y = 0;
    if (pixels != nullptr && origin_in(s.placeholder, window_, &x, &y)) {
      // gdk_pixbuf_copy_area needs the area to lie inside both pixbufs, so the copy is cut to the
      // smaller of the window's pixels and the placeholder.
      const int w = std::min(gdk_pixbuf_get_width(pixels), s.placeholder->allocation.width);
      const int h = std::min(gdk_pixbuf_get_height(pixels), s.placeholder->allocation.height);
      gdk_pixbuf_copy_area(pixels, 0, 0, w, h, sheet, x, y);
    }
    if (pixels != nullptr) g_object_unref(pixels);
  }
  // The 4x crops come from the finished 1x sheet, satellites included.
  std::vector<GdkRectangle> text = text_regions();
  zoom_text_.clear();
  for (Zoom& z : zooms_) {
    int sx = 0, sy = 0, dx = 0, dy = 0;
    if (!origin_in(z.source, window_, &sx, &sy) || !origin_in(z.placeholder, window_, &dx, &dy)) continue;
    // A copy, so z.rect keeps its edge-relative values. For a source 108 by 28, an x and y of -12
    // become 96 and 16.
    GdkRectangle crop = z.rect;
    if (crop.x < 0) crop.x += z.source->allocation.width;
    if (crop.y < 0) crop.y += z.source->allocation.height;
    // Runs after negative values are resolved, because locate_row may itself give -1, which must
    // not be read as counting from the right edge.
    if (z.locate) z.locate(crop);
    GdkRectangle src = {sx + crop.x, sy + crop.y, crop.width, crop.height};
    // The offset makes src.x land on dx: with src.x 50 and dx 300 it is 100, and 50 * 4 + 100 =
    // 300. Source and target are one pixbuf, which works because the crops come from above the
    // strip.
    gdk_pixbuf_scale(sheet, sheet, dx, dy, src.width * kZoom, src.height * kZoom, dx - src.x * double(kZoom),
                     dy - src.y * double(kZoom), kZoom, kZoom, GDK_INTERP_NEAREST);
    for (const GdkRectangle& t : text) {
      GdkRectangle hit;
      if (!gdk_rectangle_intersect(&t, &src, &hit)) continue;
      zoom_text_.push_back(
          {dx + (hit.x - src.x) * kZoom, dy + (hit.y - src.y) * kZoom, hit.width * kZoom, hit.height * kZoom});
    }
  }
  return sheet;
}

// Walks the widget tree and adds text rectangles in sheet coordinates. dx and dy are the
// toplevel's place on the sheet: zero for window_, the placeholder's origin for a satellite. An
// invisible widget ends its whole branch.
void Sheet::collect_text(GtkWidget* widget, GtkWidget* toplevel, int dx, int dy, std::vector<GdkRectangle>& out) {
  if (!gtk_widget_get_visible(widget)) return;
  int x = 0, y = 0;
  if (!origin_in(widget, toplevel, &x, &y)) return;
  x += dx;
  y += dy;
  const GtkAllocation& a = widget->allocation;
  if (GTK_IS_LABEL(widget) || GTK_IS_CELL_VIEW(widget) ||
      std::find(whole_text_.begin(), whole_text_.end(), widget) != whole_text_.end()) {
    out.push_back({x, y, a.width, a.height});
  }
  if (GTK_IS_ENTRY(widget)) {
    GdkWindow* text = gtk_entry_get_text_window(GTK_ENTRY(widget));
    if (text != nullptr) {
      gint tx = 0, ty = 0, tw = 0, th = 0;
      gdk_window_get_position(text, &tx, &ty);
      gdk_drawable_get_size(text, &tw, &th);
      out.push_back({x + tx, y + ty, tw, th});
    }
  }
  if (GTK_IS_TREE_VIEW(widget)) {
    GtkTreeView* view = GTK_TREE_VIEW(widget);
    GtkTreeModel* model = gtk_tree_view_get_model(view);
    GList* columns = gtk_tree_view_get_columns(view);
    struct Walk {
      GtkTreeView* view;
      GList* columns;
      int x, y;
      std::vector<GdkRectangle>* out;
    } walk{view, columns, x, y, &out};
    // Visits collapsed rows too; for a row not on display GTK gives a cell area of zero height.
    gtk_tree_model_foreach(
        model,
        [](GtkTreeModel*, GtkTreePath* path, GtkTreeIter*, gpointer data) -> gboolean {
          Walk* w = static_cast<Walk*>(data);
          for (GList* c = w->columns; c != nullptr; c = c->next) {
            GdkRectangle cell;
            gtk_tree_view_get_cell_area(w->view, path, GTK_TREE_VIEW_COLUMN(c->data), &cell);
            gint wx = 0, wy = 0;
            gtk_tree_view_convert_bin_window_to_widget_coords(w->view, cell.x, cell.y, &wx, &wy);
            w->out->push_back({w->x + wx, w->y + wy, cell.width, cell.height});
          }
          return FALSE;
        },
        &walk);
    g_list_free(columns);
  }
  if (GTK_IS_CONTAINER(widget)) {
    struct Child {
      Sheet* sheet;
      GtkWidget* toplevel;
      int dx, dy;
      std::vector<GdkRectangle>* out;
    } child{this, toplevel, dx, dy, &out};
    // forall, unlike foreach, also reaches internal children, such as the button inside a combo
    // box.
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* w, gpointer data) {
          Child* c = static_cast<Child*>(data);
          c->sheet->collect_text(w, c->toplevel, c->dx, c->dy, *c->out);
        },
        &child);
  }
}

// Reads live allocations and the crop text gathered by render, so the Sheet must be rendered and
// still alive.
std::vector<GdkRectangle> Sheet::text_regions() {
  std::vector<GdkRectangle> out;
  collect_text(gtk_bin_get_child(GTK_BIN(window_)), window_, 0, 0, out);
  for (Satellite& s : satellites_) {
    int x = 0, y = 0;
    if (!origin_in(s.placeholder, window_, &x, &y)) continue;
    collect_text(gtk_bin_get_child(GTK_BIN(s.window)), s.window, x, y, out);
  }
  out.insert(out.end(), zoom_text_.begin(), zoom_text_.end());
  return out;
}

bool render_sheet(const char* path, const char* regions_path) {
  Sheet sheet;
  GdkPixbuf* pixels = sheet.render();
  if (pixels == nullptr) {
    std::fprintf(stderr, "gallery: cannot render the sheet\n");
    return false;
  }
  bool ok = write_png(pixels, path);
  if (ok && regions_path != nullptr) {
    FILE* out = std::fopen(regions_path, "w");
    if (out == nullptr) {
      std::fprintf(stderr, "gallery: cannot write %s\n", regions_path);
      ok = false;
    } else {
      for (const GdkRectangle& r : sheet.text_regions())
        std::fprintf(out, "%d %d %d %d\n", r.x, r.y, r.width, r.height);
      // Buffered output may fail only when it is flushed, so the result of fclose decides success.
      ok = std::fclose(out) == 0;
    }
  }
  g_object_unref(pixels);
  return ok;
}

}  // namespace gallery
