// SPDX-License-Identifier: LGPL-2.1-or-later
#include "painter_test.h"

#include "trace.h"

// Turns templates and recorded traces into newline-ended text that can be compared, and starts
// each test with an empty trace.
std::string expand(const std::vector<std::string>& lines, const Vars& vars) {
  std::string out;
  for (std::string line : lines) {
    for (const auto& [name, value] : vars) {
      const std::string token = "{" + name + "}";
      // The search restarts at the beginning of the line after each replacement, so a value must
      // not contain its own token, or the loop would never end.
      for (size_t at = line.find(token); at != std::string::npos; at = line.find(token))
        line.replace(at, token.size(), value);
    }
    if (!line.empty()) out += line + "\n";
  }
  return out;
}

std::string traced() {
  std::string out;
  for (const std::string& line : take_trace()) out += line + "\n";
  return out;
}

void PainterTest::SetUp() {
  name_pointer(win, "win");
  take_trace();
}

void PainterTest::TearDown() {
  for (GtkWidget* widget : owned) g_object_unref(widget);
  owned.clear();
  forget_pointer_names();
}

GtkWidget* PainterTest::own(GtkWidget* widget) {
  g_object_ref_sink(widget);
  owned.push_back(widget);
  return widget;
}
