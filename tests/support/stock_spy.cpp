// SPDX-License-Identifier: LGPL-2.1-or-later
#include "stock_spy.h"

#include "trace.h"

namespace {

// Unscoped enums and gboolean arrive here by promotion to int, so a state or shadow type prints as
// its number.
std::string a(int v) { return fmt("%d", v); }
// Any other pointer converts to const void* and prints by the name a test gave it. An area
// therefore shows as its name or "?", not as its coordinates.
std::string a(const void* p) { return ptr_name(p); }
// An exact match for a detail string, which overload resolution prefers to the const void*
// version. A null detail prints as a bare NULL, distinct from the empty string "".
std::string a(const gchar* s) { return quoted(s); }
// Builds the line for one call. The overloads of a() choose the text of each argument by its type,
// so a recorder only has to pass its parameters on in slot order.
template <typename... T>
void record(const char* method, const T&... v) {
  // The fold over the comma operator runs left to right, which keeps the argument order. The
  // separator is left out while the string is still empty: 3, 9, 5 becomes "3", "3,9", "3,9,5".
  std::string out;
  ((out += (out.empty() ? "" : ",") + a(v)), ...);
  trace(std::string("stock_") + method + "(" + out + ")");
}

// Each recorder has the exact signature of its GtkStyleClass slot, draws nothing and does not call
// the method it replaced. Sizes pass through untouched, so a width of -1, which GTK reads as the
// window's width, is traced as -1.
void box(GtkStyle* s, GdkWindow* w, GtkStateType st, GtkShadowType sh, GdkRectangle* ar, GtkWidget* wi, const gchar* d,
         gint x, gint y, gint wd, gint h) {
  record("draw_box", s, w, st, sh, ar, wi, d, x, y, wd, h);
}
void flat_box(GtkStyle* s, GdkWindow* w, GtkStateType st, GtkShadowType sh, GdkRectangle* ar, GtkWidget* wi,
              const gchar* d, gint x, gint y, gint wd, gint h) {
  record("draw_flat_box", s, w, st, sh, ar, wi, d, x, y, wd, h);
}
void check(GtkStyle* s, GdkWindow* w, GtkStateType st, GtkShadowType sh, GdkRectangle* ar, GtkWidget* wi,
           const gchar* d, gint x, gint y, gint wd, gint h) {
  record("draw_check", s, w, st, sh, ar, wi, d, x, y, wd, h);
}
void option(GtkStyle* s, GdkWindow* w, GtkStateType st, GtkShadowType sh, GdkRectangle* ar, GtkWidget* wi,
            const gchar* d, gint x, gint y, gint wd, gint h) {
  record("draw_option", s, w, st, sh, ar, wi, d, x, y, wd, h);
}
void shadow(GtkStyle* s, GdkWindow* w, GtkStateType st, GtkShadowType sh, GdkRectangle* ar, GtkWidget* wi,
            const gchar* d, gint x, gint y, gint wd, gint h) {
  record("draw_shadow", s, w, st, sh, ar, wi, d, x, y, wd, h);
}
void tab(GtkStyle* s, GdkWindow* w, GtkStateType st, GtkShadowType sh, GdkRectangle* ar, GtkWidget* wi, const gchar* d,
         gint x, gint y, gint wd, gint h) {
  record("draw_tab", s, w, st, sh, ar, wi, d, x, y, wd, h);
}
// The gap's side, start and width follow the box's geometry.
void shadow_gap(GtkStyle* s, GdkWindow* w, GtkStateType st, GtkShadowType sh, GdkRectangle* ar, GtkWidget* wi,
                const gchar* d, gint x, gint y, gint wd, gint h, GtkPositionType gs, gint gx, gint gw) {
  record("draw_shadow_gap", s, w, st, sh, ar, wi, d, x, y, wd, h, gs, gx, gw);
}
void box_gap(GtkStyle* s, GdkWindow* w, GtkStateType st, GtkShadowType sh, GdkRectangle* ar, GtkWidget* wi,
             const gchar* d, gint x, gint y, gint wd, gint h, GtkPositionType gs, gint gx, gint gw) {
  record("draw_box_gap", s, w, st, sh, ar, wi, d, x, y, wd, h, gs, gx, gw);
}
void extension(GtkStyle* s, GdkWindow* w, GtkStateType st, GtkShadowType sh, GdkRectangle* ar, GtkWidget* wi,
               const gchar* d, gint x, gint y, gint wd, gint h, GtkPositionType gs) {
  record("draw_extension", s, w, st, sh, ar, wi, d, x, y, wd, h, gs);
}
// This slot has no shadow type, so the area comes straight after the state.
void focus(GtkStyle* s, GdkWindow* w, GtkStateType st, GdkRectangle* ar, GtkWidget* wi, const gchar* d, gint x, gint y,
           gint wd, gint h) {
  record("draw_focus", s, w, st, ar, wi, d, x, y, wd, h);
}
// Arrow type and fill flag come before the geometry here, both as numbers.
void arrow(GtkStyle* s, GdkWindow* w, GtkStateType st, GtkShadowType sh, GdkRectangle* ar, GtkWidget* wi,
           const gchar* d, GtkArrowType at, gboolean fill, gint x, gint y, gint wd, gint h) {
  record("draw_arrow", s, w, st, sh, ar, wi, d, at, fill, x, y, wd, h);
}
// The order is x1, x2, y, as in the slot: both ends of the line first, then its row.
void hline(GtkStyle* s, GdkWindow* w, GtkStateType st, GdkRectangle* ar, GtkWidget* wi, const gchar* d, gint x1,
           gint x2, gint y) {
  record("draw_hline", s, w, st, ar, wi, d, x1, x2, y);
}
void expander(GtkStyle* s, GdkWindow* w, GtkStateType st, GdkRectangle* ar, GtkWidget* wi, const gchar* d, gint x,
              gint y, GtkExpanderStyle es) {
  record("draw_expander", s, w, st, ar, wi, d, x, y, es);
}
void slider(GtkStyle* s, GdkWindow* w, GtkStateType st, GtkShadowType sh, GdkRectangle* ar, GtkWidget* wi,
            const gchar* d, gint x, gint y, gint wd, gint h, GtkOrientation o) {
  record("draw_slider", s, w, st, sh, ar, wi, d, x, y, wd, h, o);
}
void handle(GtkStyle* s, GdkWindow* w, GtkStateType st, GtkShadowType sh, GdkRectangle* ar, GtkWidget* wi,
            const gchar* d, gint x, gint y, gint wd, gint h, GtkOrientation o) {
  record("draw_handle", s, w, st, sh, ar, wi, d, x, y, wd, h, o);
}
// The window edge stands between the detail and the geometry.
void resize_grip(GtkStyle* s, GdkWindow* w, GtkStateType st, GdkRectangle* ar, GtkWidget* wi, const gchar* d,
                 GdkWindowEdge e, gint x, gint y, gint wd, gint h) {
  record("draw_resize_grip", s, w, st, ar, wi, d, e, x, y, wd, h);
}
// The flag after the state prints as 0 or 1. The layout is printed by pointer name, so its text is
// not part of the line.
void layout(GtkStyle* s, GdkWindow* w, GtkStateType st, gboolean ut, GdkRectangle* ar, GtkWidget* wi, const gchar* d,
            gint x, gint y, PangoLayout* l) {
  record("draw_layout", s, w, st, ut, ar, wi, d, x, y, l);
}

// Every call takes one reference on the class, creating the class if need be, and the caller has
// to give it back.
GtkStyleClass* stock_class() { return GTK_STYLE_CLASS(g_type_class_ref(GTK_TYPE_STYLE)); }

}  // namespace

// Patches GtkStyle's class structure in place, for the whole process. A derived class copies its
// parent's slots when it is initialised, so one initialised earlier keeps the methods it inherited
// then, while calls made through the parent class reach the recorders.
StockSpy::StockSpy() {
  GtkStyleClass* k = stock_class();
  // The copy has to be taken before the first slot changes, as the destructor restores from it.
  // Slots not assigned below keep their stock methods.
  saved_ = *k;
  k->draw_box = box;
  k->draw_flat_box = flat_box;
  k->draw_check = check;
  k->draw_option = option;
  k->draw_shadow = shadow;
  k->draw_tab = tab;
  k->draw_shadow_gap = shadow_gap;
  k->draw_box_gap = box_gap;
  k->draw_extension = extension;
  k->draw_focus = focus;
  k->draw_arrow = arrow;
  k->draw_hline = hline;
  k->draw_expander = expander;
  k->draw_slider = slider;
  k->draw_handle = handle;
  k->draw_resize_grip = resize_grip;
  k->draw_layout = layout;
}

// Writes the whole structure back, not just the replaced slots. Spies that overlap must end in
// reverse order, as nested scopes do, because the inner one saved the outer one's recorders.
StockSpy::~StockSpy() {
  GtkStyleClass* k = stock_class();
  *k = saved_;
  // Two references go: the one stock_class() took just above and the one the constructor has held
  // since.
  g_type_class_unref(k);
  g_type_class_unref(k);
}
