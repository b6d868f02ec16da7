// SPDX-License-Identifier: LGPL-2.1-or-later
// The bytes this process sends to the X server, in total and by kind of
// request. The process's writes to its X connection are interposed (the
// executable exports writev, write and sendmsg and passes every call on
// unchanged) and the request stream is followed header by header, so that
// every request is counted under the kind its opcodes name.
#ifndef VERNISK_BENCH_X_TRAFFIC_H
#define VERNISK_BENCH_X_TRAFFIC_H

#include <X11/Xlib.h>

enum XKind {
  X_KIND_TRAPEZOIDS,  // RENDER Trapezoids, Triangles, TriStrip, TriFan, AddTraps
  X_KIND_GLYPHS,      // RENDER AddGlyphs and CompositeGlyphs
  X_KIND_GRADIENTS,   // RENDER CreateSolidFill and the gradient pictures
  X_KIND_COMPOSITE,   // RENDER Composite and FillRectangles
  X_KIND_RENDER,      // every other RENDER request (pictures, clips, filters)
  X_KIND_IMAGES,      // core PutImage
  X_KIND_CORE,        // every other request
  X_KIND_COUNT
};

const char* x_kind_name(XKind kind);

struct XTraffic {
  unsigned long long bytes = 0;
  unsigned long long by_kind[X_KIND_COUNT] = {};
};

// Starts counting the display's connection. The output buffer is flushed
// first, so that the stream is at a request boundary. False when the
// connection's writes are not seen (the interposition is not in place).
bool x_traffic_watch(Display* display);

// What has been sent since x_traffic_watch.
XTraffic x_traffic();

#endif
