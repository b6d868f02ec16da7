// SPDX-License-Identifier: LGPL-2.1-or-later
// The sweep's interposers. The test executable exports these (ENABLE_EXPORTS,
// and default visibility against the build's -fvisibility=hidden), so the
// module's and GTK's calls reach them first; they hand on to the real
// functions, counting cairo contexts and noting marker reads on the way.
#include <dlfcn.h>

#include <cstring>
#include <unordered_set>

#include "sweep.h"

#define TORTURE_EXPORT __attribute__((visibility("default")))

namespace {
std::unordered_set<cairo_t*> g_live_contexts;
bool g_tracking = false;
std::size_t g_contexts_seen = 0;
bool g_probing = false;
bool g_marker_read = false;

template <typename Fn>
Fn next_symbol(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

bool is_marker_key(const gchar* key) {
  for (const char* marker : torture::marker_keys())
    if (std::strcmp(marker, key) == 0) return true;
  return false;
}
}  // namespace

extern "C" {

TORTURE_EXPORT cairo_t* gdk_cairo_create(GdkDrawable* drawable) {
  static auto real = next_symbol<cairo_t* (*)(GdkDrawable*)>("gdk_cairo_create");
  cairo_t* cr = real(drawable);
  if (g_tracking && cr != nullptr && cairo_get_reference_count(cr) > 0) {
    g_live_contexts.insert(cr);
    ++g_contexts_seen;
  }
  return cr;
}

TORTURE_EXPORT void cairo_destroy(cairo_t* cr) {
  static auto real = next_symbol<void (*)(cairo_t*)>("cairo_destroy");
  if (cr != nullptr && cairo_get_reference_count(cr) == 1) g_live_contexts.erase(cr);
  real(cr);
}

TORTURE_EXPORT gpointer g_object_get_data(GObject* object, const gchar* key) {
  static auto real = next_symbol<gpointer (*)(GObject*, const gchar*)>("g_object_get_data");
  if (g_probing && key != nullptr && is_marker_key(key)) g_marker_read = true;
  return real(object, key);
}

}  // extern "C"

namespace torture {

void track_contexts(bool on) {
  g_tracking = on;
  if (on) g_live_contexts.clear();
}
std::size_t live_contexts() { return g_live_contexts.size(); }
void reset_contexts_made() { g_contexts_seen = 0; }
std::size_t contexts_made() { return g_contexts_seen; }
void probe_markers(bool on) {
  g_probing = on;
  if (on) g_marker_read = false;
}
bool marker_was_read() { return g_marker_read; }

}  // namespace torture
