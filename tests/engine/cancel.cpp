// SPDX-License-Identifier: LGPL-2.1-or-later
// The engine's wall round its draw methods, seen from a host: a thread that
// paints may be cancelled inside a paint call, and its cancellation then
// unwinds the thread through the engine as through GTK; any other exception
// that reaches the wall ends the draw call there, said once in the log.
//
// The executable exports gdk_cairo_create and cairo_fill (ENABLE_EXPORTS), so
// that the module's calls reach these first: armed for one thread, they stop
// it at a cancellation point (pause) or throw, in the middle of a paint.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "gtk_test.h"

#define CANCEL_EXPORT __attribute__((visibility("default")))

namespace {

// What the interposers do in the armed thread, and where.
enum class Trap { kNone, kPause, kThrow };
std::atomic<Trap> g_trap{Trap::kNone};
std::atomic<int> g_trap_call{0};  // 0: gdk_cairo_create, 1: cairo_fill
pthread_t g_armed_thread{};
sem_t g_trapped;

template <typename Fn>
Fn next_symbol(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

void spring(int call) {
  if (g_trap.load() == Trap::kNone || g_trap_call.load() != call || !pthread_equal(pthread_self(), g_armed_thread))
    return;
  if (g_trap.load() == Trap::kThrow) throw std::runtime_error("the test's own failure");
  sem_post(&g_trapped);
  for (;;) pause();  // a cancellation point, where the thread waits to be cancelled
}

}  // namespace

extern "C" {

CANCEL_EXPORT cairo_t* gdk_cairo_create(GdkDrawable* drawable) {
  static auto real = next_symbol<cairo_t* (*)(GdkDrawable*)>("gdk_cairo_create");
  spring(0);
  return real(drawable);
}

CANCEL_EXPORT void cairo_fill(cairo_t* cr) {
  static auto real = next_symbol<void (*)(cairo_t*)>("cairo_fill");
  spring(1);
  real(cr);
}

}  // extern "C"

namespace {

struct Painting {
  GtkWidget* button;
  GdkPixmap* pixmap;
};

// Paints the button's box on the pixmap until the thread is cancelled.
void* paint_forever(void* data) {
  const auto* painting = static_cast<const Painting*>(data);
  for (;;)
    gtk_paint_box(painting->button->style, painting->pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr,
                  painting->button, "button", 0, 0, 60, 24);
  return nullptr;
}

// Starts a thread painting, waits until it is stopped inside the engine at
// the call given, cancels it and joins it. The exit status tells what
// happened: 0 cancelled, 2 never stopped there, 3 not ended by the cancel.
[[noreturn]] void cancel_a_painting_thread(int call) {
  GtkWidget* window = new_window(100, 40);
  GtkWidget* button = gtk_button_new_with_label("Paint");
  gtk_container_add(GTK_CONTAINER(window), button);
  gtk_widget_show_all(window);
  run_pending_events();
  Painting painting{button, new_pixmap(window, 100, 40)};
  sem_init(&g_trapped, 0, 0);
  g_trap_call = call;
  g_trap = Trap::kPause;
  pthread_t thread;
  pthread_create(&thread, nullptr, paint_forever, &painting);
  g_armed_thread = thread;
  timespec deadline{};
  clock_gettime(CLOCK_REALTIME, &deadline);
  deadline.tv_sec += 10;
  int waited;
  while ((waited = sem_timedwait(&g_trapped, &deadline)) != 0 && errno == EINTR) {
  }
  if (waited != 0) _exit(2);
  pthread_cancel(thread);
  void* result = nullptr;
  pthread_join(thread, &result);
  _exit(result == PTHREAD_CANCELED ? 0 : 3);
}

// A thread cancelled while it paints, at a cancellation point inside the
// engine (before any drawing object is made, and with the context and a
// shape alive), ends as cancelled: the wall lets its unwinding through, where
// catching it would make glibc abort the whole process ("FATAL: exception
// not rethrown").
TEST(Wall, ACancelledPaintingThreadUnwindsThroughTheEngine) {
#ifdef __SANITIZE_ADDRESS__
  // AddressSanitizer keeps the poison of the frames a cancellation unwinds
  // from the C library (pause is not instrumented), and then reports its
  // own clean-up at the wall's rethrow as an overflow of those frames.
  GTEST_SKIP() << "AddressSanitizer mistakes a cancelled thread's unwinding for an overflow";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  GtkWidget* window = new_window(100, 40);
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(window->style), "ThemeStyle");
  gtk_widget_destroy(window);
  for (int call : {0, 1}) {
    SCOPED_TRACE(call == 0 ? "in gdk_cairo_create" : "in cairo_fill");
    EXPECT_EXIT(cancel_a_painting_thread(call), ::testing::ExitedWithCode(0), "");
  }
}

// Any other exception ends the draw call at the wall, which returns to GTK
// and says so once, however many calls fail.
TEST(Wall, AnyOtherExceptionEndsTheCallAndIsSaidOnce) {
  GtkWidget* window = new_window(100, 40);
  GtkWidget* button = gtk_button_new_with_label("Paint");
  gtk_container_add(GTK_CONTAINER(window), button);
  gtk_widget_show_all(window);
  run_pending_events();
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(button->style), "ThemeStyle");
  GdkPixmap* pixmap = new_pixmap(window, 100, 40);
  LogCapture log;
  g_armed_thread = pthread_self();
  for (int call : {0, 1, 0}) {
    g_trap_call = call;
    g_trap = Trap::kThrow;
    bool escaped = false;
    try {
      gtk_paint_box(button->style, pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, button, "button", 0, 0, 60, 24);
    } catch (...) {
      escaped = true;
    }
    g_trap = Trap::kNone;
    EXPECT_FALSE(escaped) << "an exception unwound through GTK";
  }
  EXPECT_EQ(log.take(), std::vector<std::string>{"WARNING -: vernisk: a draw call failed and was left unfinished (the "
                                                 "test's own failure); later failures are not reported"});
  g_object_unref(pixmap);
  gtk_widget_destroy(window);
}

}  // namespace
