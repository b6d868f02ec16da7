// SPDX-License-Identifier: LGPL-2.1-or-later
#include "x_traffic.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace {

// Counts the X protocol bytes that one connection sends by wrapping the C library's write calls.
// x_traffic_watch picks the descriptor and clears the state; after that each wrapper makes the
// real call and hands the bytes it accepted to follow, which splits the stream into requests and
// charges each to a kind. The parser state outlives a call because a request may span several
// writes. Watching another display replaces the first.
int watched_fd = -1;
int render_major = -1;
XTraffic traffic;

// The request being read: its first bytes until the header is whole, then
// how many of its bytes are still to come.
unsigned char header[8];
size_t header_have = 0;
unsigned long long request_left = 0;
XKind request_kind = X_KIND_CORE;

// The minor opcode counts only for RENDER; in a core request that byte is data. A render_major of
// -1 matches no opcode.
XKind kind_of(unsigned major, unsigned minor) {
  if (static_cast<int>(major) == render_major) {
    if ((minor >= 10 && minor <= 13) || minor == 32) return X_KIND_TRAPEZOIDS;
    if (minor >= 20 && minor <= 25) return X_KIND_GLYPHS;
    if (minor >= 33 && minor <= 36) return X_KIND_GRADIENTS;
    if (minor == 8 || minor == 26) return X_KIND_COMPOSITE;
    return X_KIND_RENDER;
  }
  return major == 72 ? X_KIND_IMAGES : X_KIND_CORE;
}

void follow(const unsigned char* data, size_t size) {
  traffic.bytes += size;
  while (size > 0) {
    if (request_left > 0) {
      const size_t take = request_left < size ? static_cast<size_t>(request_left) : size;
      traffic.by_kind[request_kind] += take;
      request_left -= take;
      data += take;
      size -= take;
      continue;
    }
    header[header_have++] = *data++;
    --size;
    if (header_have < 4) continue;
    unsigned long long units = header[2] | (header[3] << 8);
    // The length counts 4-byte units, low byte first, header included. A zero here waits for eight
    // header bytes.
    if (units == 0) {  // BIG-REQUESTS: the length follows in 32 bits
      if (header_have < 8) continue;
      units = header[4] | (header[5] << 8) | (header[6] << 16) | (static_cast<unsigned long long>(header[7]) << 24);
    }
    request_kind = kind_of(header[0], header[1]);
    traffic.by_kind[request_kind] += header_have;
    // Example: a PutImage with length 7 is 28 bytes; 4 are already counted, so 24 remain. The
    // comparison keeps the unsigned subtraction from wrapping.
    request_left = units * 4 > header_have ? units * 4 - header_have : 0;
    header_have = 0;
  }
}

void follow_vector(int fd, const struct iovec* vector, int count, ssize_t written) {
  if (fd != watched_fd || written <= 0) return;
  size_t left = static_cast<size_t>(written);
  for (int i = 0; i < count && left > 0; ++i) {
    // A write may be partial: for pieces of 100 and 50 bytes with 120 written, 100 and 20 are
    // followed.
    const size_t take = vector[i].iov_len < left ? vector[i].iov_len : left;
    follow(static_cast<const unsigned char*>(vector[i].iov_base), take);
    left -= take;
  }
}

template <typename Function>
Function next(const char* name) {
  // RTLD_NEXT finds the definition after this one; a plain call would come back into the wrapper.
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

const char* x_kind_name(XKind kind) {
  // The order must match XKind, whose values index this array.
  static const char* const names[X_KIND_COUNT] = {"trapezoids", "glyphs", "gradients", "composite",
                                                  "render",     "images", "core"};
  return names[kind];
}

bool x_traffic_watch(Display* display) {
  int event = 0, error = 0;
  if (!XQueryExtension(display, "RENDER", &render_major, &event, &error)) render_major = -1;
  XSync(display, False);
  watched_fd = ConnectionNumber(display);
  traffic = XTraffic{};
  header_have = 0;
  request_left = 0;
  // This round trip sends a request of its own, which must show up in the count if the wrappers
  // are in place.
  XSync(display, False);
  return traffic.bytes > 0;
}

XTraffic x_traffic() { return traffic; }

extern "C" {

__attribute__((visibility("default"))) ssize_t writev(int fd, const struct iovec* vector, int count) {
  using Real = ssize_t (*)(int, const struct iovec*, int);
  static Real real = next<Real>("writev");
  const ssize_t written = real(fd, vector, count);
  follow_vector(fd, vector, count, written);
  return written;
}

__attribute__((visibility("default"))) ssize_t write(int fd, const void* data, size_t size) {
  using Real = ssize_t (*)(int, const void*, size_t);
  static Real real = next<Real>("write");
  const ssize_t written = real(fd, data, size);
  if (fd == watched_fd && written > 0) follow(static_cast<const unsigned char*>(data), static_cast<size_t>(written));
  return written;
}

__attribute__((visibility("default"))) ssize_t sendmsg(int fd, const struct msghdr* message, int flags) {
  using Real = ssize_t (*)(int, const struct msghdr*, int);
  static Real real = next<Real>("sendmsg");
  const ssize_t written = real(fd, message, flags);
  follow_vector(fd, message->msg_iov, static_cast<int>(message->msg_iovlen), written);
  return written;
}

}  // extern "C"
