// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dispatch_test.h"

#include "gtk_test.h"
#include "theme_module.h"
#include "trace.h"

void DispatchTest::SetUp() {
  style = new_theme_style();
  toplevel = new_window();
  window = toplevel->window;
  name_pointer(style, "style");
  name_pointer(window, "win");
  name_pointer(&area, "area");
  take_trace();
}

void DispatchTest::TearDown() {
  for (GtkWidget* child : adopted) gtk_widget_unparent(child);
  // Destroyed as well as released: a menu is also held by its own popup
  // window until it is destroyed.
  for (GtkWidget* widget : owned) gtk_widget_destroy(widget), g_object_unref(widget);
  owned.clear();
  adopted.clear();
  gtk_widget_destroy(toplevel);
  g_object_unref(style);
  forget_pointer_names();
}

GtkWidget* DispatchTest::own(GtkWidget* widget, const char* name) {
  g_object_ref_sink(widget);
  owned.push_back(widget);
  if (name != nullptr) {
    // Painters get the widget's allocation in its place: one of its own,
    // which traces print by the widget's name.
    const int n = static_cast<int>(owned.size());
    widget->allocation = GtkAllocation{1000 + n, 2000 + n, 30 + n, 40 + n};
    name_pointer(widget, name);
    name_rect(1000 + n, 2000 + n, name);
  }
  return widget;
}

void DispatchTest::adopt(GtkWidget* child, GtkWidget* parent) {
  gtk_widget_set_parent(child, parent);
  adopted.push_back(child);
}
