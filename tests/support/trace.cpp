// SPDX-License-Identifier: LGPL-2.1-or-later
#include "trace.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <vector>

namespace {
// Collects trace lines in one process-wide list and formats the values that go into them. Callers
// build a line with the text helpers, trace() appends it and take_trace() hands over the batch.
// The list and both name tables are built on first use, so they work even during static
// initialisation.
std::vector<std::string>& lines() {
  static std::vector<std::string> all;
  return all;
}
std::map<std::vector<long long>, std::string>& rect_names() {
  static std::map<std::vector<long long>, std::string> names;
  return names;
}
std::map<const void*, std::string>& names() {
  static std::map<const void*, std::string> all;
  return all;
}
}  // namespace

void trace(std::string line) { lines().push_back(std::move(line)); }

std::vector<std::string> take_trace() {
  std::vector<std::string> out;
  out.swap(lines());
  return out;
}

std::string fmt(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Output past 1023 characters is cut, so quoted() joins text of unknown length as std::string
  // instead.
  char buffer[1024];
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::string num(double value) { return fmt("%g", value); }

void name_pointer(const void* pointer, const std::string& name) { names()[pointer] = name; }
void forget_pointer_names() {
  names().clear();
  rect_names().clear();
}
void name_rect(long long x, long long y, const std::string& name) { rect_names()[{x, y}] = name; }
std::string rect_name(long long x, long long y, long long width, long long height) {
  // Only the origin is looked up: after name_rect(5, 7, "box"), an 80 by 20 rectangle there prints
  // as box, without that name as 5,7,80,20.
  auto it = rect_names().find({x, y});
  return it == rect_names().end() ? fmt("%lld,%lld,%lld,%lld", x, y, width, height) : it->second;
}

std::string ptr_name(const void* pointer) {
  if (pointer == nullptr) return "NULL";
  auto it = names().find(pointer);
  return it == names().end() ? "?" : it->second;
}

std::string quoted(const char* text) { return text == nullptr ? "NULL" : "\"" + std::string(text) + "\""; }
