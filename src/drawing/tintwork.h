// SPDX-License-Identifier: LGPL-2.1-or-later
// Tintwork: the engine's drawing layer, a thin set of shape objects over cairo.
//
// A painter makes one TwCairo on the draw call's drawable, the shapes it needs
// on that context, each with a pen (TwPen), changes colour, gradient, width
// or dash on a shape, draws, and lets scope destroy the shapes and then the
// context. Every object is
// non-copyable, lives on the stack and owns nothing beyond its call; none is
// deleted through a base class, so no destructor is virtual.
//
// Coordinates are window pixels as doubles; colours are 0-255 ints, alphas 0-1.
//
// Pixel alignment, chosen so that integer geometry gives crisp edges:
// - Fills (TwMode::kFill, 0) cover exactly the rectangle, circle or triangle
//   given.
// - Outlines (TwMode::kStroke, 1) are stroked inside the shape they are
//   given: the path is inset by half the line width (radii shrink by the
//   same amount). A 1-pixel border on integer coordinates covers exactly one
//   row of pixels along each edge, and a 2-pixel halo stroked on the same
//   rectangle under it shows as one pixel just inside the border.
// - Lines of odd integer width lie on pixel centres: a horizontal line at y
//   covers pixel row y, a vertical line at x covers pixel column x, with butt
//   caps ending exactly at the given x or y. Slanted lines go through pixel
//   centres at both ends. Lines of even width lie on pixel edges.
// - Circles are centred on the centre of pixel (cx, cy); a fill of radius r
//   spans 2r + 1 pixels, an outline lies inside that disc.
// - Paths (MoveTo/LineTo/CurveTo) use their coordinates as given: a caller
//   that wants a crisp 1-pixel path passes .5 coordinates.
// - Gradients use their coordinates as given.
// - Corner radii that do not fit a side shrink together by one factor until
//   the two corners of every side just meet (a half-height radius stays whole
//   on a shape rounded on one side only).
// - A rectangle with no area, a negative radius or a circle of radius <= 0
//   draws nothing.
#ifndef VERNISK_TINTWORK_H
#define VERNISK_TINTWORK_H

#include <cairo.h>
#include <gtk/gtk.h>

#include <initializer_list>

#include "drawing/gdk_private.h"

// An opaque colour, 0-255 per channel. A default Rgb is black.
struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// One gradient stop.
struct TwStop {
  double offset;
  Rgb colour;
  double alpha = 1.0;
};
using TwStops = std::initializer_list<TwStop>;

// The sides DrawUnFullRectangle leaves out: a set of bits, one per side.
// kNone (32) leaves out none. A corner next to an open side is square.
enum class TwOpen : int {
  kTop = 2,
  kRight = 4,
  kBottom = 8,
  kLeft = 16,
  kNone = 32,
};
constexpr TwOpen operator|(TwOpen a, TwOpen b) {
  return static_cast<TwOpen>(static_cast<int>(a) | static_cast<int>(b));
}
// Whether the set leaves out side.
constexpr bool LeavesOut(TwOpen open_sides, TwOpen side) {
  return (static_cast<int>(open_sides) & static_cast<int>(side)) != 0;
}

// How a shape is drawn: filled, or its outline stroked.
enum class TwMode : int { kFill = 0, kStroke = 1 };

// What a shape is drawn with: its line width, colour, alpha and dash (NULL
// or "" for solid, else bytes of on/off lengths, "\1\2"). A default pen is
// solid, opaque black, 1 pixel wide.
struct TwPen {
  double width = 1.0;
  Rgb colour;
  double alpha = 1.0;
  const char* dash = nullptr;
};

class TwCairo {
 public:
  // A cairo context on the drawable, without clip. A NULL drawable gives a
  // context on which every drawing call does nothing.
  explicit TwCairo(GdkDrawable* drawable);
  ~TwCairo();
  TwCairo(const TwCairo&) = delete;
  TwCairo& operator=(const TwCairo&) = delete;

  cairo_t* context() const { return cr_; }

  // Called by every shape before it draws, with a box (window pixels) that
  // holds everything the drawing can touch; NULL: anywhere. On a window
  // being exposed the context draws straight on the expose's pixmap and
  // clips to the part of the window's clip region that the boxes so far
  // reach, not to the whole region at once, and not at all while the region
  // holds all they reach: the pixels are the same, and a small clip costs
  // cairo far less than the many rectangles of a window with child windows,
  // none less still.
  void Reach(const GdkRectangle* box);

 private:
  GdkDrawable* drawable_;
  cairo_t* cr_ = nullptr;
  // The expose's clip still to reach, in window pixels, where clipping_:
  // the boxes of the region GDK keeps for the expose, read in place.
  bool clipping_ = false;
  gdk_private::Clip clip_;
  GdkRectangle reached_{0, 0, 0, 0};  // the part of it reached so far
  bool clipped_ = false;              // whether a clip is set on cr_
};

class TwCairoPaths {
 public:
  explicit TwCairoPaths(TwCairo* context, const TwPen& pen = {});
  ~TwCairoPaths();
  TwCairoPaths(const TwCairoPaths&) = delete;
  TwCairoPaths& operator=(const TwCairoPaths&) = delete;

  void SetPathWidth(double width);
  void SetPathRgb(int red, int green, int blue);
  void SetPathRgba(int red, int green, int blue, double alpha);
  void SetPathDash(const char* dash);
  // Two or three stops in rising offset; the gradient replaces the colour.
  void SetLinearShade(double x0, double y0, double x1, double y1, TwStops stops);
  void SetRadialShade(double cx0, double cy0, double radius0, double cx1, double cy1, double radius1, TwStops stops);

  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
  // Strokes the path built so far. Flag 0 clears the path afterwards; any
  // other flag keeps it for a further stroke.
  void Stroke(int flag);

 protected:
  // The constructor the shapes chain to, with the shape's class name (the
  // recording layer tells a bare path object from a shape by it, and traces
  // the shape by its name).
  struct ShapeTag {
    const char* name;
  };
  TwCairoPaths(ShapeTag shape, TwCairo* context, const TwPen& pen);

  // Puts this shape's source, width and dash on the context; false when there
  // is nothing to draw on. Apply lets the drawing reach anywhere on the
  // drawable, ApplyWithin only the box given.
  bool Apply();
  bool ApplyWithin(const GdkRectangle& box);
  void SetSource();
  // The box from (x0, y0) to (x1, y1) grown by margin on every side, in
  // whole pixels.
  static GdkRectangle Around(double x0, double y0, double x1, double y1, double margin);
  void ClearPattern();

  TwCairo* owner_;
  cairo_t* cr_;
  double width_;
  double rgba_[4];
  cairo_pattern_t* pattern_ = nullptr;
  double dash_[8];
  int dash_count_ = 0;
  const char* shape_ = nullptr;  // the shape's class name; NULL on a bare path object
};

class TwDrawLine : public TwCairoPaths {
 public:
  explicit TwDrawLine(TwCairo* context, const TwPen& pen = {}) : TwCairoPaths(ShapeTag{"TwDrawLine"}, context, pen) {}
  void DrawLine(double x0, double y0, double x1, double y1, cairo_line_cap_t cap);
};

class TwDrawRectangle : public TwCairoPaths {
 public:
  explicit TwDrawRectangle(TwCairo* context, const TwPen& pen = {})
      : TwCairoPaths(ShapeTag{"TwDrawRectangle"}, context, pen) {}
  void DrawRectangle(double x, double y, double width, double height, TwMode mode, cairo_line_join_t join);
};

class TwDrawRoundRectangle : public TwCairoPaths {
 public:
  explicit TwDrawRoundRectangle(TwCairo* context, const TwPen& pen = {})
      : TwCairoPaths(ShapeTag{"TwDrawRoundRectangle"}, context, pen) {}
  // Radii in the order top-left, top-right, bottom-left, bottom-right.
  void DrawRoundRectangle(double x, double y, double width, double height, double radius_tl, double radius_tr,
                          double radius_bl, double radius_br, TwMode mode);
  // The outline without the sides named by open_sides. The drawn sides run
  // to the rectangle's edge where they meet an open side, so that
  // neighbouring open outlines join without a seam.
  void DrawUnFullRectangle(double x, double y, double width, double height, double radius_tl, double radius_tr,
                           double radius_bl, double radius_br, TwOpen open_sides);
};

class TwDrawCircle : public TwCairoPaths {
 public:
  explicit TwDrawCircle(TwCairo* context, const TwPen& pen = {})
      : TwCairoPaths(ShapeTag{"TwDrawCircle"}, context, pen) {}
  void DrawCircle(double cx, double cy, double radius, double angle1, double angle2, TwMode mode);
};

class TwDrawTriangle : public TwCairoPaths {
 public:
  explicit TwDrawTriangle(TwCairo* context, const TwPen& pen = {})
      : TwCairoPaths(ShapeTag{"TwDrawTriangle"}, context, pen) {}
  void DrawTriangle(double x1, double y1, double x2, double y2, double x3, double y3, TwMode mode);
};

// Where an ellipsized text may go inside its widget's box: a horizontal and
// a vertical padding kept free inside the box, and, when positive, a further
// limit on the text's width in pixels.
struct TwEllipsis {
  int padding_x = 0;
  int padding_y = 0;
  double max_width = -1.0;
};

// The engine's one way of putting text on pixels. The object holds one
// layout, which it measures and draws from: a plain text it lays out itself
// (SetText), or a layout laid out elsewhere, a label's own (SetLayout). What
// the context cannot draw as GDK would (text with colours of its own, text on
// a drawable without a context) goes through GDK's own text drawing
// (DrawLayoutGdk), which needs no context.
class TwCairoFont : public TwCairoPaths {
 public:
  explicit TwCairoFont(TwCairo* context, const TwPen& pen = {}) : TwCairoPaths(ShapeTag{"TwCairoFont"}, context, pen) {}
  ~TwCairoFont();

  // Lays text (plain, not markup) out in the Pango font description font as
  // the context draws it, one paragraph. Without a context to draw on there
  // is nothing to lay out: the size is 0 by 0 and drawing does nothing.
  void SetText(const char* text, const char* font);
  // The same in family at size pixels (none given where size is negative),
  // upright and of normal weight, in the fonts, language and font options of
  // context (a label's own). A line whose every character the first face of
  // the family has, in one direction and one script, is shaped here in that
  // face from the font map's cache, with no layout: where memory runs out it
  // is drawn incompletely or not at all, and the host lives on. Any other
  // text (another script, a character the face lacks and a fallback face
  // draws, text that reads from the right) is laid out by Pango as a whole,
  // with the same face and its fallbacks.
  void SetText(const char* text, const char* family, int size, PangoContext* context);
  // Holds a reference to a laid-out layout, drawn as it stands.
  void SetLayout(PangoLayout* layout);
  // The held layout's logical size in pixels; 0 by 0 without one.
  void GetPixelSize(int* width, int* height);

  // Draws the held text in the shape's colour, its top-left corner at (x, y),
  // clipped to and ellipsized at the end within box (the allocation of the
  // widget that holds the text) less the ellipsis' paddings; unbounded
  // without a box. A text that fits keeps the line it was measured with.
  void DrawEllipsizeFontEx(const GdkRectangle* box, int x, int y, const TwEllipsis& ellipsis = {});
  // Draws the held layout as gdk_draw_layout does, its top-left corner at
  // (x, y), in colour (16 bits a channel, as GDK's colours) where its
  // attributes give none, clipped to clip when it is given. With emboss, each
  // run is drawn first in emboss one pixel right and down, then in colour:
  // GDK's embossed text, GtkStyle's insensitive look. GDK's pixels for
  // attributes that Pango draws for both alike (fonts, colours, underlines
  // other than the error underline, strike-through, rise; no shape or alpha),
  // and, embossed, for attributes that only choose fonts.
  void DrawLayout(int x, int y, const GdkRectangle* clip, const GdkColor& colour, const GdkColor* emboss = nullptr);

  // GDK's own drawing of a layout with gc, in foreground when it is given,
  // else in the layout's and the GC's colours; clip goes on the GC for the
  // call only (GtkStyle's GCs are shared).
  static void DrawLayoutGdk(GdkDrawable* drawable, GdkGC* gc, PangoLayout* layout, int x, int y,
                            const GdkRectangle* clip, const GdkColor* foreground);

 private:
  // DrawLayoutGdk's drawing, which needs no context: every implementation of
  // the layer draws it the same way.
  static void GdkText(GdkDrawable* drawable, GdkGC* gc, PangoLayout* layout, int x, int y, const GdkRectangle* clip,
                      const GdkColor* foreground) {
    if (clip != nullptr) gdk_gc_set_clip_rectangle(gc, clip);
    if (foreground == nullptr)
      gdk_draw_layout(drawable, gc, x, y, layout);
    else
      gdk_draw_layout_with_colors(drawable, gc, x, y, layout, foreground, nullptr);
    if (clip != nullptr) gdk_gc_set_clip_rectangle(gc, nullptr);
  }

  // A line SetText shaped itself, in one face: glyphs and widths in Pango
  // units, as Pango would lay them out.
  struct Line {
    PangoFont* face = nullptr;
    static constexpr int kInline = 48;
    cairo_glyph_t inline_glyphs[kInline];
    cairo_glyph_t* glyphs = inline_glyphs;  // the inline ones, or allocated
    int count = 0;
    int width = 0, height = 0, ascent = 0;
  };
  bool ShapeLine(const char* text, PangoFontset* fonts, PangoLanguage* language);
  void ClearLine();
  // The layout of the text SetText was given, made when the line cannot be
  // drawn as it is (it needs an ellipsis).
  void LayOut();

  PangoLayout* layout_ = nullptr;
  Line line_;
  bool shaped_ = false;
  const char* text_ = nullptr;
  PangoContext* text_context_ = nullptr;
  PangoFontDescription* face_description_ = nullptr;
};

#endif  // VERNISK_TINTWORK_H
