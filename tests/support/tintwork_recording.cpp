// SPDX-License-Identifier: LGPL-2.1-or-later
// A second implementation of the drawing layer for the painter tests: it
// draws nothing and traces every call as one line, numbers printed with %g.
//
//   TwCairo(win)                       ~TwCairo
//   TwDrawRoundRectangle(1,0,0,0,1,-)  a shape made: width, red, green, blue, alpha, dash ("-" solid, else "1/2")
//   SetPathRgb(154,156,163)            SetPathRgba(0,0,0,0.25)  SetPathWidth(2)  SetPathDash(1/2)
//   SetLinearShade(x0,y0,x1,y1;0:r,g,b;0.5:r,g,b;1:r,g,b@0.9)   "@alpha" only when it is not 1
//   SetRadialShade(cx0,cy0,r0,cx1,cy1,r1;stops as above)
//   MoveTo(x,y) LineTo(x,y) CurveTo(x1,y1,x2,y2,x3,y3) Stroke(0)
//   DrawLine(x0,y0,x1,y1,BUTT)         DrawRectangle(x,y,w,h,mode,MITER)
//   DrawRoundRectangle(x,y,w,h,tl,tr,bl,br,mode)  DrawUnFullRectangle(x,y,w,h,tl,tr,bl,br,open_sides)
//   DrawCircle(cx,cy,r,a1,a2,mode)     DrawTriangle(x1,y1,x2,y2,x3,y3,mode)
//   DrawEllipsizeFontEx(label,"text",x,y,"font",e1,e2,e3)
//   ~TwDrawRoundRectangle ...          one line per shape destroyed
#include "drawing/tintwork.h"
#include "trace.h"

namespace {

std::string stops_text(TwStops stops) {
  std::string out;
  for (const TwStop& s : stops) {
    out += ";" + num(s.offset) + ":" + fmt("%d,%d,%d", s.colour.red, s.colour.green, s.colour.blue);
    if (s.alpha != 1.0) out += "@" + num(s.alpha);
  }
  return out;
}

std::string dash_text(const char* dash) {
  if (dash == nullptr || *dash == '\0') return "-";
  std::string out;
  for (const char* p = dash; *p != '\0'; ++p) {
    if (!out.empty()) out += "/";
    out += fmt("%d", static_cast<unsigned char>(*p));
  }
  return out;
}

const char* cap_text(cairo_line_cap_t cap) {
  switch (cap) {
    case CAIRO_LINE_CAP_BUTT: return "BUTT";
    case CAIRO_LINE_CAP_ROUND: return "ROUND";
    default: return "SQUARE";
  }
}

const char* join_text(cairo_line_join_t join) {
  switch (join) {
    case CAIRO_LINE_JOIN_MITER: return "MITER";
    case CAIRO_LINE_JOIN_ROUND: return "ROUND";
    default: return "BEVEL";
  }
}

std::string nums(std::initializer_list<double> values) {
  std::string out;
  for (double v : values) {
    if (!out.empty()) out += ",";
    out += num(v);
  }
  return out;
}

}  // namespace

TwCairo::TwCairo(GdkDrawable* drawable) : drawable_(drawable) { trace("TwCairo(" + ptr_name(drawable) + ")"); }
TwCairo::~TwCairo() { trace("~TwCairo"); }

TwCairoPaths::TwCairoPaths(ShapeTag, TwCairo* context, double line_width, int, int, int, double, const char*)
    : owner_(context), cr_(nullptr), width_(line_width) {}

static std::string construction(const char* name, double width, int r, int g, int b, double alpha, const char* dash) {
  return std::string(name) + "(" + num(width) + fmt(",%d,%d,%d,", r, g, b) + num(alpha) + "," + dash_text(dash) + ")";
}

#define RECORDING_SHAPE(Name)                                                                              \
  Name::Name(TwCairo* context, double line_width, int red, int green, int blue, double alpha, const char* dash) \
      : TwCairoPaths(ShapeTag{}, context, line_width, red, green, blue, alpha, dash) {                               \
    trace(construction(#Name, line_width, red, green, blue, alpha, dash));                               \
  }
TwCairoPaths::TwCairoPaths(TwCairo* context, double line_width, int red, int green, int blue, double alpha,
                           const char* dash)
    : TwCairoPaths(ShapeTag{}, context, line_width, red, green, blue, alpha, dash) {
  trace(construction("TwCairoPaths", line_width, red, green, blue, alpha, dash));
}
RECORDING_SHAPE(TwDrawLine)
RECORDING_SHAPE(TwDrawRectangle)
RECORDING_SHAPE(TwDrawRoundRectangle)
RECORDING_SHAPE(TwDrawCircle)
RECORDING_SHAPE(TwDrawTriangle)
RECORDING_SHAPE(TwCairoFont)
TwCairoPaths::~TwCairoPaths() = default;  // a bare path object's end is not traced
void TwCairoPaths::ClearPattern() {}
bool TwCairoPaths::Apply() { return false; }

void TwCairoPaths::SetPathWidth(double width) { trace("SetPathWidth(" + num(width) + ")"); }
void TwCairoPaths::SetPathRgb(int r, int g, int b) { trace(fmt("SetPathRgb(%d,%d,%d)", r, g, b)); }
void TwCairoPaths::SetPathRgba(int r, int g, int b, double a) {
  trace(fmt("SetPathRgba(%d,%d,%d,", r, g, b) + num(a) + ")");
}
void TwCairoPaths::SetPathDash(const char* dash) { trace("SetPathDash(" + dash_text(dash) + ")"); }
void TwCairoPaths::SetLinearShade(double x0, double y0, double x1, double y1, TwStops stops) {
  trace("SetLinearShade(" + nums({x0, y0, x1, y1}) + stops_text(stops) + ")");
}
void TwCairoPaths::SetRadialShade(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                                  TwStops stops) {
  trace("SetRadialShade(" + nums({cx0, cy0, r0, cx1, cy1, r1}) + stops_text(stops) + ")");
}
void TwCairoPaths::MoveTo(double x, double y) { trace("MoveTo(" + nums({x, y}) + ")"); }
void TwCairoPaths::LineTo(double x, double y) { trace("LineTo(" + nums({x, y}) + ")"); }
void TwCairoPaths::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
  trace("CurveTo(" + nums({x1, y1, x2, y2, x3, y3}) + ")");
}
void TwCairoPaths::Stroke(int flag) { trace(fmt("Stroke(%d)", flag)); }

TwDrawLine::~TwDrawLine() { trace("~TwDrawLine"); }
void TwDrawLine::DrawLine(double x0, double y0, double x1, double y1, cairo_line_cap_t cap) {
  trace("DrawLine(" + nums({x0, y0, x1, y1}) + "," + cap_text(cap) + ")");
}

TwDrawRectangle::~TwDrawRectangle() { trace("~TwDrawRectangle"); }
void TwDrawRectangle::DrawRectangle(double x, double y, double w, double h, int mode, cairo_line_join_t join) {
  trace("DrawRectangle(" + nums({x, y, w, h}) + fmt(",%d,", mode) + join_text(join) + ")");
}

TwDrawRoundRectangle::~TwDrawRoundRectangle() { trace("~TwDrawRoundRectangle"); }
void TwDrawRoundRectangle::DrawRoundRectangle(double x, double y, double w, double h, double tl, double tr,
                                              double bl, double br, int mode) {
  trace("DrawRoundRectangle(" + nums({x, y, w, h, tl, tr, bl, br}) + fmt(",%d)", mode));
}
void TwDrawRoundRectangle::DrawUnFullRectangle(double x, double y, double w, double h, double tl, double tr,
                                               double bl, double br, int open_sides) {
  trace("DrawUnFullRectangle(" + nums({x, y, w, h, tl, tr, bl, br}) + fmt(",%d)", open_sides));
}

TwDrawCircle::~TwDrawCircle() { trace("~TwDrawCircle"); }
void TwDrawCircle::DrawCircle(double cx, double cy, double r, double a1, double a2, int mode) {
  trace("DrawCircle(" + nums({cx, cy, r, a1, a2}) + fmt(",%d)", mode));
}

TwDrawTriangle::~TwDrawTriangle() { trace("~TwDrawTriangle"); }
void TwDrawTriangle::DrawTriangle(double x1, double y1, double x2, double y2, double x3, double y3, int mode) {
  trace("DrawTriangle(" + nums({x1, y1, x2, y2, x3, y3}) + fmt(",%d)", mode));
}

TwCairoFont::~TwCairoFont() { trace("~TwCairoFont"); }
void TwCairoFont::UseLayout(PangoLayout*) {}
void TwCairoFont::DrawLayout(PangoLayout*, int, int, const GdkRectangle*, const GdkColor&) {}
void TwCairoFont::DrawEllipsizeFontEx(GtkWidget* widget, const char* text, int x, int y, const char* font,
                                      int extra1, int extra2, double extra3) {
  trace("DrawEllipsizeFontEx(" + ptr_name(widget) + "," + quoted(text) + fmt(",%d,%d,", x, y) + quoted(font) +
        fmt(",%d,%d,", extra1, extra2) + num(extra3) + ")");
}
