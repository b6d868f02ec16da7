// SPDX-License-Identifier: LGPL-2.1-or-later
#include "trace.h"

#include <cstdarg>
#include <cstdio>
#include <map>

namespace {
// A local static is built on first use, so tracing works even from another file's static
// initialisers. The same holds for names().
std::vector<std::string>& lines() {
  static std::vector<std::string> all;
  return all;
}
std::map<const void*, std::string>& names() {
  static std::map<const void*, std::string> all;
  return all;
}
}  // namespace

void trace(std::string line) { lines().push_back(std::move(line)); }

std::vector<std::string> take_trace() {
  std::vector<std::string> out;
  // The swap hands the lines over without copying and leaves the shared list empty.
  out.swap(lines());
  return out;
}

std::string fmt(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Longer results are cut to 1023 characters.
  char buffer[1024];
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::string num(double value) { return fmt("%g", value); }

// A second name for the same address replaces the first.
void name_pointer(const void* pointer, const std::string& name) { names()[pointer] = name; }
void forget_pointer_names() { names().clear(); }

std::string ptr_name(const void* pointer) {
  if (pointer == nullptr) return "NULL";
  // find() rather than [], so a lookup adds no entry.
  auto it = names().find(pointer);
  return it == names().end() ? "?" : it->second;
}

std::string quoted(const char* text) { return text == nullptr ? "NULL" : "\"" + std::string(text) + "\""; }
