// SPDX-License-Identifier: LGPL-2.1-or-later
// A screenshot's pixels as 0xRRGGBB, for the tools that look at them
// (shot_check, twin_compare).
#ifndef VERNISK_TESTS_RGB_IMAGE_H
#define VERNISK_TESTS_RGB_IMAGE_H

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

struct RgbImage {
  // What at() answers outside the image: no colour, far from every pixel.
  static constexpr unsigned kOutside = 0xff000000u;
  int width = 0, height = 0;
  std::vector<unsigned> pixels;
  unsigned at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kOutside;
    return pixels[static_cast<size_t>(y) * width + x];
  }
};

// Reads a PNG; prints "TOOL: PATH: why" and answers false when it cannot.
inline bool load_rgb_image(const char* tool, const char* path, RgbImage* image) {
  GError* error = nullptr;
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path, &error);
  if (pixbuf == nullptr) {
    std::fprintf(stderr, "%s: %s: %s\n", tool, path, error->message);
    g_error_free(error);
    return false;
  }
  image->width = gdk_pixbuf_get_width(pixbuf);
  image->height = gdk_pixbuf_get_height(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf), channels = gdk_pixbuf_get_n_channels(pixbuf);
  const guchar* data = gdk_pixbuf_get_pixels(pixbuf);
  image->pixels.resize(static_cast<size_t>(image->width) * image->height);
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x) {
      const guchar* p = data + y * stride + x * channels;
      image->pixels[static_cast<size_t>(y) * image->width + x] = (p[0] << 16) | (p[1] << 8) | p[2];
    }
  g_object_unref(pixbuf);
  return true;
}

// The largest difference of a channel between two colours; 255 when either
// lies outside its image.
inline int colour_distance(unsigned a, unsigned b) {
  if ((a | b) & RgbImage::kOutside) return 255;
  int most = 0;
  for (int shift : {0, 8, 16})
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
  return most;
}

#endif
