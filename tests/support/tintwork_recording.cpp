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
//   SetText("text","font")             DrawEllipsizeFontEx(box,x,y,padding_x,padding_y,max_width)
//   DrawLayout(x,y,clip,r,g,b[,emboss r,g,b])  clip "x,y,w,h" or "-"; colours in GDK's 16 bits
//   DrawLayoutGdk(win,gc,x,y,clip,fg)  which also draws, as GDK draws: it needs no context
//   ~TwDrawRoundRectangle ...          one line per shape destroyed
#include <gtk/gtk.h>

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

// The bytes of a dash string are the lengths themselves, not digits: a byte 1 followed by a byte 2
// gives "1/2". The zero byte ends the list, so a length of 0 cannot occur in it.
std::string dash_text(const char* dash) {
  if (dash == nullptr || *dash == '\0') return "-";
  std::string out;
  for (const char* p = dash; *p != '\0'; ++p) {
    if (!out.empty()) out += "/";
    // Without the cast a byte of 200 would print as -56 where char is signed.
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

// Joins coordinates with commas, each through num(), so 3.0 prints as "3" and 0.5 as "0.5". Values
// are rounded to the six significant digits of %g.
std::string nums(std::initializer_list<double> values) {
  std::string out;
  for (double v : values) {
    if (!out.empty()) out += ",";
    out += num(v);
  }
  return out;
}

}  // namespace

// Keeps the drawable but creates no cairo context on it. The line shows the drawable's name only
// if the test registered one.
TwCairo::TwCairo(GdkDrawable* drawable) : drawable_(drawable) { trace("TwCairo(" + ptr_name(drawable) + ")"); }
TwCairo::~TwCairo() { trace("~TwCairo"); }

static std::string construction(const char* name, const TwPen& pen) {
  return std::string(name) + "(" + num(pen.width) +
         fmt(",%d,%d,%d,", pen.colour.red, pen.colour.green, pen.colour.blue) + num(pen.alpha) + "," +
         dash_text(pen.dash) + ")";
}

TwCairoPaths::TwCairoPaths(ShapeTag shape, TwCairo* context, const TwPen& pen)
    : owner_(context), cr_(nullptr), width_(pen.width), shape_(shape.name) {
  trace(construction(shape.name, pen));
}
TwCairoPaths::TwCairoPaths(TwCairo* context, const TwPen& pen) : TwCairoPaths(ShapeTag{"TwCairoPaths"}, context, pen) {
  shape_ = nullptr;  // a bare path object's end is not traced
}
TwCairoPaths::~TwCairoPaths() {
  if (shape_ != nullptr) trace(std::string("~") + shape_);
}
void TwCairoPaths::ClearPattern() {}
bool TwCairoPaths::Apply() { return false; }

// The setters only trace: width_ keeps the value given at construction.
void TwCairoPaths::SetPathWidth(double width) { trace("SetPathWidth(" + num(width) + ")"); }
void TwCairoPaths::SetPathRgb(int r, int g, int b) { trace(fmt("SetPathRgb(%d,%d,%d)", r, g, b)); }
void TwCairoPaths::SetPathRgba(int r, int g, int b, double a) {
  trace(fmt("SetPathRgba(%d,%d,%d,", r, g, b) + num(a) + ")");
}
void TwCairoPaths::SetPathDash(const char* dash) { trace("SetPathDash(" + dash_text(dash) + ")"); }
// No comma stands between the coordinates and the stops, because stops_text() starts each stop
// with a semicolon.
void TwCairoPaths::SetLinearShade(double x0, double y0, double x1, double y1, TwStops stops) {
  trace("SetLinearShade(" + nums({x0, y0, x1, y1}) + stops_text(stops) + ")");
}
void TwCairoPaths::SetRadialShade(double cx0, double cy0, double r0, double cx1, double cy1, double r1, TwStops stops) {
  trace("SetRadialShade(" + nums({cx0, cy0, r0, cx1, cy1, r1}) + stops_text(stops) + ")");
}
void TwCairoPaths::MoveTo(double x, double y) { trace("MoveTo(" + nums({x, y}) + ")"); }
void TwCairoPaths::LineTo(double x, double y) { trace("LineTo(" + nums({x, y}) + ")"); }
void TwCairoPaths::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
  trace("CurveTo(" + nums({x1, y1, x2, y2, x3, y3}) + ")");
}
void TwCairoPaths::Stroke(int flag) { trace(fmt("Stroke(%d)", flag)); }

void TwDrawLine::DrawLine(double x0, double y0, double x1, double y1, cairo_line_cap_t cap) {
  trace("DrawLine(" + nums({x0, y0, x1, y1}) + "," + cap_text(cap) + ")");
}

void TwDrawRectangle::DrawRectangle(double x, double y, double w, double h, TwMode mode, cairo_line_join_t join) {
  trace("DrawRectangle(" + nums({x, y, w, h}) + fmt(",%d,", static_cast<int>(mode)) + join_text(join) + ")");
}

void TwDrawRoundRectangle::DrawRoundRectangle(double x, double y, double w, double h, double tl, double tr, double bl,
                                              double br, TwMode mode) {
  trace("DrawRoundRectangle(" + nums({x, y, w, h, tl, tr, bl, br}) + fmt(",%d)", static_cast<int>(mode)));
}
void TwDrawRoundRectangle::DrawUnFullRectangle(double x, double y, double w, double h, double tl, double tr, double bl,
                                               double br, TwOpen open_sides) {
  trace("DrawUnFullRectangle(" + nums({x, y, w, h, tl, tr, bl, br}) + fmt(",%d)", static_cast<int>(open_sides)));
}

void TwDrawCircle::DrawCircle(double cx, double cy, double r, double a1, double a2, TwMode mode) {
  trace("DrawCircle(" + nums({cx, cy, r, a1, a2}) + fmt(",%d)", static_cast<int>(mode)));
}

void TwDrawTriangle::DrawTriangle(double x1, double y1, double x2, double y2, double x3, double y3, TwMode mode) {
  trace("DrawTriangle(" + nums({x1, y1, x2, y2, x3, y3}) + fmt(",%d)", static_cast<int>(mode)));
}

TwCairoFont::~TwCairoFont() {
  if (layout_ != nullptr) g_object_unref(layout_);
}

namespace {

// A null clip gives "-", which a test can tell from an empty rectangle, "0,0,0,0".
std::string clip_text(const GdkRectangle* clip) {
  return clip == nullptr ? "-" : fmt("%d,%d,%d,%d", clip->x, clip->y, clip->width, clip->height);
}

}  // namespace

// With no context to lay the text out on, the recording layer measures it
// in the toolkit's own font context, the one a fresh GtkLabel lays its text
// out in, so that the painters place what they draw as they would on a
// window. The face goes on as an attribute over the whole text, so that no
// character of the text can act as markup.
void TwCairoFont::SetText(const char* text, const char* family, int size, PangoContext*) {
  const std::string font = family == nullptr ? std::string() : size >= 0 ? fmt("%s %dpx", family, size) : family;
  SetText(text, family == nullptr ? nullptr : font.c_str());
}
void TwCairoFont::SetText(const char* text, const char* font) {
  trace("SetText(" + quoted(text) + "," + quoted(font) + ")");
  if (layout_ != nullptr) g_object_unref(layout_);
  layout_ = nullptr;
  if (text == nullptr || font == nullptr) return;
  PangoContext* measuring = gdk_pango_context_get_for_screen(gdk_screen_get_default());
  pango_context_set_font_description(measuring, gtk_widget_get_default_style()->font_desc);
  pango_context_set_base_dir(
      measuring, gtk_widget_get_default_direction() == GTK_TEXT_DIR_LTR ? PANGO_DIRECTION_LTR : PANGO_DIRECTION_RTL);
  pango_context_set_language(measuring, gtk_get_default_language());
  layout_ = pango_layout_new(measuring);
  g_object_unref(measuring);
  PangoFontDescription* face = pango_font_description_from_string(font);
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_font_desc_new(face));
  pango_font_description_free(face);
  pango_layout_set_attributes(layout_, attributes);
  pango_attr_list_unref(attributes);
  pango_layout_set_text(layout_, text, -1);
}
void TwCairoFont::SetLayout(PangoLayout* layout) {
  if (layout != nullptr) g_object_ref(layout);
  if (layout_ != nullptr) g_object_unref(layout_);
  layout_ = layout;
}
void TwCairoFont::GetPixelSize(int* width, int* height) {
  *width = *height = 0;
  if (layout_ != nullptr) pango_layout_get_pixel_size(layout_, width, height);
}
void TwCairoFont::DrawLayout(int x, int y, const GdkRectangle* clip, const GdkColor& colour, const GdkColor* emboss) {
  trace(fmt("DrawLayout(%d,%d,", x, y) + clip_text(clip) + fmt(",%d,%d,%d", colour.red, colour.green, colour.blue) +
        (emboss == nullptr ? std::string(")") : fmt(",emboss %d,%d,%d)", emboss->red, emboss->green, emboss->blue)));
}
void TwCairoFont::DrawLayoutGdk(GdkDrawable* drawable, GdkGC* gc, PangoLayout* layout, int x, int y,
                                const GdkRectangle* clip, const GdkColor* foreground) {
  trace("DrawLayoutGdk(" + ptr_name(drawable) + "," + ptr_name(gc) + fmt(",%d,%d,", x, y) + clip_text(clip) + "," +
        (foreground == nullptr ? std::string("-")
                               : fmt("%d,%d,%d", foreground->red, foreground->green, foreground->blue)) +
        ")");
  GdkText(drawable, gc, layout, x, y, clip, foreground);
}
void TwCairoFont::DrawEllipsizeFontEx(const GdkRectangle* box, int x, int y, const TwEllipsis& e) {
  trace("DrawEllipsizeFontEx(" + clip_text(box) + fmt(",%d,%d,%d,%d,", x, y, e.padding_x, e.padding_y) +
        num(e.max_width) + ")");
}
