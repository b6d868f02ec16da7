// SPDX-License-Identifier: LGPL-2.1-or-later
// What the X server's rasteriser makes of a few antialiased shapes that the
// painters draw at fixed sizes on whole pixels: how much of each pixel they
// cover, 0 to 255. Such a shape always covers the same pixels by the same
// amounts, wherever it lies; the drawing layer paints it from these values
// (as boxes, or through a mask) instead of sending trapezoids that the server
// would rasterise again on every draw. The values were read back from an X
// pixmap after drawing each shape with cairo as the layer otherwise draws
// it; tests/drawing/coverage.cpp draws them both ways and compares.
#ifndef VERNISK_KNOWN_COVERAGE_H
#define VERNISK_KNOWN_COVERAGE_H

namespace known_coverage {

// The pixels before and after a dot of a one-pixel line with round caps
// (dashes of 1 on, 2 off), covered by the half discs of its caps, on lines
// down and on lines across (the server's sampling grid is not square). The
// dot's own pixel is covered whole.
constexpr int kDotCapsDown[2] = {93, 93};
constexpr int kDotCapsAcross[2] = {94, 95};

// The corners of a radius-2 outline one and two pixels wide: for each
// corner (top-left, top-right, bottom-left, bottom-right) its 3 x 3 pixels,
// row by row from the top-left; 255 lies on the straight runs, which are
// covered whole. The pixels beside a corner's outermost one are within one
// level of what the server gives them, grouped to fewer values, so that an
// outline takes fewer fills; the outermost pixels, where a border is drawn
// over a halo's and the two would add up, are exact.
using CornerCoverage = unsigned char[4][9];
constexpr CornerCoverage kRadius2Outline[2] = {
    {
        {75, 236, 255, 236, 77, 0, 255, 0, 0},
        {255, 238, 75, 0, 77, 236, 0, 0, 255},
        {255, 0, 0, 236, 77, 0, 75, 236, 255},
        {0, 0, 255, 0, 77, 238, 255, 236, 73},
    },
    {
        {75, 227, 255, 227, 255, 255, 255, 255, 0},
        {255, 227, 74, 255, 255, 227, 0, 255, 255},
        {255, 255, 0, 227, 255, 255, 74, 227, 255},
        {0, 255, 255, 255, 255, 227, 255, 227, 71},
    },
};

// Circles of radius 1 to kCircleRadii on the centre of a pixel, filled
// (kCircleFill) and outlined one pixel wide (kCircleOutline): the 2r + 1
// square rows of pixels around the centre, row by row.
constexpr int kCircleRadii = 6;

// A row of pixels a line, as the tables are read.
// clang-format off
constexpr unsigned char kCircleFill1[9] = {
    141, 245, 141,
    243, 255, 243,
    141, 245, 141,
};
constexpr unsigned char kCircleFill2[25] = {
     38, 194, 245, 194,  38,
    194, 255, 255, 255, 194,
    243, 255, 255, 255, 243,
    193, 255, 255, 255, 193,
     37, 192, 243, 192,  37,
};
constexpr unsigned char kCircleFill3[49] = {
      0,  95, 211, 245, 211,  95,   0,
    105, 255, 255, 255, 255, 255, 105,
    218, 255, 255, 255, 255, 255, 218,
    249, 255, 255, 255, 255, 255, 249,
    218, 255, 255, 255, 255, 255, 218,
    105, 255, 255, 255, 255, 255, 105,
      0,  90, 209, 245, 209,  90,   0,
};
constexpr unsigned char kCircleFill4[81] = {
      0,  16, 142, 211, 245, 211, 141,  16,   0,
     19, 218, 255, 255, 255, 255, 255, 218,  19,
    145, 255, 255, 255, 255, 255, 255, 255, 145,
    226, 255, 255, 255, 255, 255, 255, 255, 225,
    249, 255, 255, 255, 255, 255, 255, 255, 249,
    226, 255, 255, 255, 255, 255, 255, 255, 225,
    145, 255, 255, 255, 255, 255, 255, 255, 145,
     19, 218, 255, 255, 255, 255, 255, 218,  19,
      0,  16, 142, 211, 245, 211, 141,  16,   0,
};
constexpr unsigned char kCircleFill5[121] = {
      0,   0,  34, 153, 227, 249, 227, 152,  32,   0,   0,
      0,  72, 243, 255, 255, 255, 255, 255, 242,  72,   0,
     33, 243, 255, 255, 255, 255, 255, 255, 255, 240,  31,
    154, 255, 255, 255, 255, 255, 255, 255, 255, 255, 151,
    226, 255, 255, 255, 255, 255, 255, 255, 255, 255, 226,
    249, 255, 255, 255, 255, 255, 255, 255, 255, 255, 249,
    226, 255, 255, 255, 255, 255, 255, 255, 255, 255, 224,
    153, 255, 255, 255, 255, 255, 255, 255, 255, 255, 150,
     32, 241, 255, 255, 255, 255, 255, 255, 255, 240,  31,
      0,  72, 242, 255, 255, 255, 255, 255, 241,  70,   0,
      0,   0,  30, 152, 225, 249, 225, 151,  30,   0,   0,
};
constexpr unsigned char kCircleFill6[169] = {
      0,   0,   0,  62, 169, 229, 249, 229, 167,  60,   0,   0,   0,
      0,   5, 151, 255, 255, 255, 255, 255, 255, 255, 149,   4,   0,
      0, 150, 255, 255, 255, 255, 255, 255, 255, 255, 255, 148,   0,
     61, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  59,
    168, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 166,
    229, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 228,
    249, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 249,
    229, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 228,
    167, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 165,
     60, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 254,  58,
      0, 148, 255, 255, 255, 255, 255, 255, 255, 255, 255, 147,   0,
      0,   5, 149, 255, 255, 255, 255, 255, 255, 255, 148,   3,   0,
      0,   0,   0,  59, 166, 228, 249, 227, 166,  56,   0,   0,   0,
};
constexpr unsigned char kCircleOutline1[9] = {
    138, 255, 134,
    255,  80, 255,
    131, 253, 134,
};
constexpr unsigned char kCircleOutline2[25] = {
     36, 200, 255, 200,  37,
    201, 133,  10, 133, 200,
    255,  11,   0,  12, 251,
    200, 134,  11, 136, 199,
     36, 200, 253, 198,  36,
};
constexpr unsigned char kCircleOutline3[49] = {
      0,  88, 212, 255, 217,  88,   0,
     89, 228,  68,  10,  66, 231,  89,
    207,  66,   0,   0,   0,  69, 207,
    255,  11,   0,   0,   0,  11, 251,
    207,  69,   0,   0,   0,  66, 207,
     89, 231,  66,  10,  68, 228,  89,
      0,  88, 217, 253, 212,  88,   0,
};
constexpr unsigned char kCircleOutline4[81] = {
      0,  10, 131, 213, 255, 216, 131,   9,   0,
     19, 227, 160,  51,  10,  52, 162, 218,  19,
    144, 161,   0,   0,   0,   0,   0, 160, 144,
    230,  37,   0,   0,   0,   0,   0,  40, 231,
    255,   6,   0,   0,   0,   0,   0,   6, 252,
    226,  38,   0,   0,   0,   0,   0,  38, 229,
    142, 163,   0,   0,   0,   0,   0, 165, 143,
     18, 214, 165,  54,  11,  53, 165, 223,  18,
      0,   9, 125, 214, 251, 211, 126,   9,   0,
};
constexpr unsigned char kCircleOutline5[121] = {
      0,   0,  48, 164, 231, 255, 233, 166,  48,   0,   0,
      0,  99, 237, 116,  31,   1,  31, 120, 241,  99,   0,
     49, 240,  42,   0,   0,   0,   0,   0,  41, 239,  48,
    166, 115,   0,   0,   0,   0,   0,   0,   0, 115, 165,
    233,  31,   0,   0,   0,   0,   0,   0,   0,  31, 232,
    255,   5,   0,   0,   0,   0,   0,   0,   0,   6, 252,
    234,  30,   0,   0,   0,   0,   0,   0,   0,  32, 233,
    165, 116,   0,   0,   0,   0,   0,   0,   0, 115, 164,
     47, 240,  41,   0,   0,   0,   0,   0,  41, 239,  48,
      0,  94, 238, 120,  33,   4,  34, 118, 239,  93,   0,
      0,   0,  45, 161, 231, 253, 230, 161,  45,   0,   0,
};
constexpr unsigned char kCircleOutline6[169] = {
      0,   0,   0,  61, 169, 232, 255, 233, 168,  60,   0,   0,   0,
      0,   5, 150, 226, 111,  31,   5,  30, 109, 229, 151,   4,   0,
      0, 149, 189,  12,   0,   0,   0,   0,   0,  13, 190, 148,   0,
     60, 227,  13,   0,   0,   0,   0,   0,   0,   0,  13, 229,  60,
    168, 108,   0,   0,   0,   0,   0,   0,   0,   0,   0, 110, 166,
    233,  31,   0,   0,   0,   0,   0,   0,   0,   0,   0,  34, 233,
    255,   6,   0,   0,   0,   0,   0,   0,   0,   0,   0,   7, 252,
    235,  33,   0,   0,   0,   0,   0,   0,   0,   0,   0,  33, 233,
    168, 108,   0,   0,   0,   0,   0,   0,   0,   0,   0, 110, 166,
     60, 229,  13,   0,   0,   0,   0,   0,   0,   0,  15, 229,  59,
      0, 148, 189,  13,   0,   0,   0,   0,   0,  13, 188, 148,   0,
      0,   4, 151, 229, 108,  32,   6,  33, 110, 231, 148,   4,   0,
      0,   0,   0,  60, 167, 231, 252, 230, 166,  59,   0,   0,   0,
};
// clang-format on
constexpr const unsigned char* kCircleFill[kCircleRadii] = {kCircleFill1, kCircleFill2, kCircleFill3,
                                                            kCircleFill4, kCircleFill5, kCircleFill6};
constexpr const unsigned char* kCircleOutline[kCircleRadii] = {kCircleOutline1, kCircleOutline2, kCircleOutline3,
                                                               kCircleOutline4, kCircleOutline5, kCircleOutline6};

}  // namespace known_coverage

#endif  // VERNISK_KNOWN_COVERAGE_H
