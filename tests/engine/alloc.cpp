// SPDX-License-Identifier: LGPL-2.1-or-later
// The engine inside a host whose C++ allocations fail: with the allocator of
// failing_new.cpp preloaded and armed for one paint call at a time, every
// call returns to GTK normally, no exception unwinds through GTK's C code,
// and what it draws is what it draws with memory to spare. The engine's
// drawing objects live on the stack, so the calls ask the allocator for
// nothing.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "gtk_test.h"
#include "vernisk/markers.h"

namespace {

constexpr int kSize = 120;

// The allocator's switch and count, from the preloaded library.
struct FailingNew {
  int* armed = static_cast<int*>(dlsym(RTLD_DEFAULT, "failing_new_armed"));
  int* refused = static_cast<int*>(dlsym(RTLD_DEFAULT, "failing_new_refused"));
};

std::vector<guchar> pixels(GdkPixmap* pixmap) {
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_drawable(nullptr, pixmap, nullptr, 0, 0, 0, 0, kSize, kSize);
  const guchar* data = gdk_pixbuf_get_pixels(pixbuf);
  std::vector<guchar> out(data, data + gdk_pixbuf_get_rowstride(pixbuf) * kSize);
  g_object_unref(pixbuf);
  return out;
}

TEST(FailingAllocations, EveryPaintCallReturnsAndDrawsAsWithMemoryToSpare) {
  const FailingNew allocator;
  ASSERT_NE(allocator.armed, nullptr) << "failing_new is not preloaded (LD_PRELOAD)";
  ASSERT_NE(allocator.refused, nullptr);

  GtkWidget* window = new_window(kSize, kSize);
  GtkWidget* box = gtk_vbox_new(FALSE, 0);
  gtk_container_add(GTK_CONTAINER(window), box);
  GtkWidget* plain = gtk_button_new_with_label("Plain");
  GtkWidget* pill = gtk_button_new_with_label("Pill");
  GtkWidget* green = gtk_button_new_with_label("Green");
  vernisk_button_set_look(pill, VERNISK_LOOK_ROUND_BLUE);
  vernisk_button_set_look(green, VERNISK_LOOK_GREEN);
  for (GtkWidget* button : {plain, pill, green}) gtk_box_pack_start(GTK_BOX(box), button, FALSE, FALSE, 0);
  GtkWidget* tooltip = gtk_window_new(GTK_WINDOW_POPUP);
  gtk_widget_set_name(tooltip, "gtk-tooltip");
  gtk_widget_realize(tooltip);
  gtk_widget_show_all(window);
  while (gtk_events_pending()) gtk_main_iteration();
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(window->style), "ThemeStyle");

  auto label_of = [](GtkWidget* button) { return gtk_bin_get_child(GTK_BIN(button)); };
  auto layout = [&](GtkWidget* button, GdkPixmap* target) {
    GtkWidget* label = label_of(button);
    gtk_paint_layout(label->style, target, GTK_STATE_NORMAL, TRUE, nullptr, label, "label", 4, 4,
                     gtk_label_get_layout(GTK_LABEL(label)));
  };
  const struct {
    const char* what;
    std::function<void(GdkPixmap*)> paint;
  } calls[] = {
      {"tooltip",
       [&](GdkPixmap* p) {
         gtk_paint_flat_box(tooltip->style, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, tooltip, "tooltip", 0, 0,
                            kSize, 40);
       }},
      {"push button",
       [&](GdkPixmap* p) {
         gtk_paint_box(plain->style, p, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, nullptr, plain, "button", 2, 2, 0, 0);
       }},
      {"pill",
       [&](GdkPixmap* p) {
         gtk_paint_box(pill->style, p, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, pill, "button", 2, 2, 0, 0);
       }},
      {"pill focus",
       [&](GdkPixmap* p) { gtk_paint_focus(pill->style, p, GTK_STATE_NORMAL, nullptr, pill, "button", 4, 4, 60, 20); }},
      {"pill label", [&](GdkPixmap* p) { layout(pill, p); }},
      {"coloured label", [&](GdkPixmap* p) { layout(green, p); }},
      {"plain label", [&](GdkPixmap* p) { layout(plain, p); }},
  };
  for (const auto& call : calls) {
    SCOPED_TRACE(call.what);
    GdkPixmap* spare = new_pixmap(window, kSize, kSize);
    call.paint(spare);
    GdkPixmap* short_of_memory = new_pixmap(window, kSize, kSize);
    bool escaped = false;
    *allocator.refused = 0;
    *allocator.armed = 1;
    try {
      call.paint(short_of_memory);
    } catch (...) {
      escaped = true;
    }
    *allocator.armed = 0;
    EXPECT_FALSE(escaped) << "an exception unwound through GTK";
    EXPECT_EQ(*allocator.refused, 0) << "the paint call allocated C++ objects";
    EXPECT_EQ(pixels(short_of_memory), pixels(spare));
    g_object_unref(short_of_memory);
    g_object_unref(spare);
  }
  gtk_widget_destroy(tooltip);
  gtk_widget_destroy(window);
}

}  // namespace
