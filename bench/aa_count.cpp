// SPDX-License-Identifier: LGPL-2.1-or-later
// Counts the antialiased operations a call sends to the X server: cairo's
// xlib backend sends every fill or stroke that is not made of pixel-aligned
// boxes as one trapezoid (or triangle, tristrip) composite, which the server
// rasterises into a mask over the shape's bounding box. These definitions
// interpose libXrender's for the whole process (the executable exports them)
// and pass every call on unchanged.
#include "aa_count.h"

#include <X11/extensions/Xrender.h>
#include <dlfcn.h>

long aa_operations = 0;
long aa_primitives = 0;

namespace {
template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {

__attribute__((visibility("default"))) void XRenderCompositeTrapezoids(Display* dpy, int op, Picture src, Picture dst,
                                                                       _Xconst XRenderPictFormat* mask_format,
                                                                       int x_src, int y_src, _Xconst XTrapezoid* traps,
                                                                       int ntrap) {
  using Real =
      void (*)(Display*, int, Picture, Picture, _Xconst XRenderPictFormat*, int, int, _Xconst XTrapezoid*, int);
  static Real real = next<Real>("XRenderCompositeTrapezoids");
  ++aa_operations;
  aa_primitives += ntrap;
  real(dpy, op, src, dst, mask_format, x_src, y_src, traps, ntrap);
}

__attribute__((visibility("default"))) void XRenderCompositeTriangles(Display* dpy, int op, Picture src, Picture dst,
                                                                      _Xconst XRenderPictFormat* mask_format, int x_src,
                                                                      int y_src, _Xconst XTriangle* triangles,
                                                                      int ntriangle) {
  using Real = void (*)(Display*, int, Picture, Picture, _Xconst XRenderPictFormat*, int, int, _Xconst XTriangle*, int);
  static Real real = next<Real>("XRenderCompositeTriangles");
  ++aa_operations;
  aa_primitives += ntriangle;
  real(dpy, op, src, dst, mask_format, x_src, y_src, triangles, ntriangle);
}

__attribute__((visibility("default"))) void XRenderCompositeTriStrip(Display* dpy, int op, Picture src, Picture dst,
                                                                     _Xconst XRenderPictFormat* mask_format, int x_src,
                                                                     int y_src, _Xconst XPointFixed* points,
                                                                     int npoint) {
  using Real =
      void (*)(Display*, int, Picture, Picture, _Xconst XRenderPictFormat*, int, int, _Xconst XPointFixed*, int);
  static Real real = next<Real>("XRenderCompositeTriStrip");
  ++aa_operations;
  aa_primitives += npoint;
  real(dpy, op, src, dst, mask_format, x_src, y_src, points, npoint);
}

}  // extern "C"
