// SPDX-License-Identifier: LGPL-2.1-or-later
// vernisk-palette: writes the engine's palette (src/paint/palette.h) out for
// what GTK draws itself.
//
//   vernisk-palette SOURCE_TREE [TARGET...]          rewrite the targets' files
//   vernisk-palette --check SOURCE_TREE [TARGET...]  only say which are stale
//
// Without a TARGET, every target below. "make palette" runs the first form
// and a test the second, which exits 1 when a file is not what this tool
// writes. A target is a file of the theme and the text that goes into it:
// the whole file, or the lines between two marker lines of a file that also
// holds what people write.
#include "paint/palette.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "window_borders.h"

namespace {

constexpr char kCommand[] = "make palette";
constexpr char kPaletteSource[] = "src/paint/palette.h";

// ---- The palette's entries, as the macro lists them
struct Entry {
  enum Kind { kGroup, kColour, kSame, kMean } kind;
  const char* name;   // the group's title for a group
  Rgb colour;         // the colour, resolved for SAME and MEAN
  const char* first;  // SAME: the other name; MEAN: the two it is the mean of
  const char* second;
};

const std::vector<Entry>& entries() {
  static const std::vector<Entry> list = {
#define GROUP(title) {Entry::kGroup, title, {}, nullptr, nullptr},
#define COLOUR(name, r, g, b) {Entry::kColour, #name, palette::name, nullptr, nullptr},
#define SAME(name, other) {Entry::kSame, #name, palette::name, #other, nullptr},
#define MEAN(name, a, b) {Entry::kMean, #name, palette::name, #a, #b},
      VERNISK_PALETTE(GROUP, COLOUR, SAME, MEAN)
#undef GROUP
#undef COLOUR
#undef SAME
#undef MEAN
  };
  return list;
}

std::string rgb_text(Rgb c) {
  return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

std::string hex_text(Rgb c) { return std::string("#") + hex_of(c).digits; }

// ---- CSS: @define-color names for a GTK twin
// GTK's own colour names that programs look up in the theme (and that GTK's
// widgets fall back on), each as one of the palette's.
struct StandardName {
  const char* name;
  const char* palette_name;
};

constexpr StandardName kGtk3StandardNames[] = {
    {"theme_bg_color", "window_bg"},
    {"theme_fg_color", "window_fg"},
    {"theme_base_color", "view_bg"},
    {"theme_text_color", "view_fg"},
    {"theme_selected_bg_color", "selection_bg"},
    {"theme_selected_fg_color", "highlight_fg"},
    {"insensitive_fg_color", "insensitive_fg"},
    {"insensitive_text_color", "insensitive_view_fg"},
    {"insensitive_base_color", "insensitive_view_bg"},
    {"theme_unfocused_selected_bg_color", "unfocused_selection_bg"},
    {"theme_unfocused_selected_fg_color", "view_fg"},
};

// The style sheet language of a twin: how a comment and a named colour are
// written, and GTK's own names that the theme sets.
struct CssDialect {
  const char* toolkit;
  const StandardName* standard_names;
  size_t standard_name_count;
};

std::string render_css(const CssDialect& dialect) {
  std::ostringstream out;
  out << "/* SPDX-License-Identifier: LGPL-2.1-or-later\n"
      << " * The look's colours for the " << dialect.toolkit << " twin, by name: gtk.css imports this file.\n"
      << " * Written by \"" << kCommand << "\" from " << kPaletteSource << ", where each colour is\n"
      << " * written once and explained: change it there, not here. */\n";
  for (const Entry& e : entries()) {
    switch (e.kind) {
      case Entry::kGroup: out << "\n/* ---- " << e.name << " */\n"; break;
      case Entry::kColour: out << "@define-color " << e.name << " " << rgb_text(e.colour) << ";\n"; break;
      case Entry::kSame: out << "@define-color " << e.name << " @" << e.first << ";\n"; break;
      case Entry::kMean:
        out << "@define-color " << e.name << " " << rgb_text(e.colour) << "; /* the mean of " << e.first << " and "
            << e.second << " */\n";
        break;
    }
  }
  out << "\n/* ---- GTK's own names, which programs look up */\n";
  for (size_t i = 0; i < dialect.standard_name_count; ++i)
    out << "@define-color " << dialect.standard_names[i].name << " @" << dialect.standard_names[i].palette_name
        << ";\n";
  return out.str();
}

// GTK 4's default theme defines the same names, and a few for the window
// without the focus, which looks as the focused one here.
constexpr StandardName kGtk4StandardNames[] = {
    {"theme_bg_color", "window_bg"},
    {"theme_fg_color", "window_fg"},
    {"theme_base_color", "view_bg"},
    {"theme_text_color", "view_fg"},
    {"theme_selected_bg_color", "selection_bg"},
    {"theme_selected_fg_color", "highlight_fg"},
    {"insensitive_fg_color", "insensitive_fg"},
    {"insensitive_base_color", "insensitive_view_bg"},
    {"theme_unfocused_bg_color", "window_bg"},
    {"theme_unfocused_fg_color", "window_fg"},
    {"theme_unfocused_base_color", "view_bg"},
    {"theme_unfocused_text_color", "view_fg"},
    {"theme_unfocused_selected_bg_color", "unfocused_selection_bg"},
    {"theme_unfocused_selected_fg_color", "view_fg"},
};

constexpr CssDialect kGtk3{"GTK 3", kGtk3StandardNames, std::size(kGtk3StandardNames)};
constexpr CssDialect kGtk4{"GTK 4", kGtk4StandardNames, std::size(kGtk4StandardNames)};

std::string render_gtk3_css() { return render_css(kGtk3); }
std::string render_gtk4_css() { return render_css(kGtk4); }

// ---- The gtkrc's colour lines
std::string render_gtkrc_colours() {
  std::ostringstream out;
  for (const RcColour& c : kRcColours) {
    std::string slot = c.slot;
    slot.resize(std::max<size_t>(slot.size(), 17), ' ');
    out << "  " << slot << " = \"" << hex_text(c.colour) << "\"\n";
  }
  return out.str();
}

// ---- Targets
struct Target {
  const char* name;
  const char* path;  // in the source tree
  std::string (*render)();
  // For a block: the marker lines round it, which stay; empty for a whole
  // file.
  const char* begin_marker;
  const char* end_marker;
};

constexpr char kGtkrcBegin[] =
    "  # ---- Written by \"make palette\" from src/paint/palette.h, where each colour is explained: change them there.";
constexpr char kGtkrcEnd[] = "  # ---- End of the colours \"make palette\" writes.";

const Target kTargets[] = {
    {"gtk3", "themes/Vernisk/gtk-3.0/palette.css", render_gtk3_css, "", ""},
    {"gtk4", "themes/Vernisk/gtk-4.0/palette.css", render_gtk4_css, "", ""},
    {"gtkrc", "themes/Vernisk/gtk-2.0/gtkrc", render_gtkrc_colours, kGtkrcBegin, kGtkrcEnd},
    {"xfwm4", "themes/Vernisk/xfwm4/themerc", render_xfwm4_colours, kThemercBegin, kThemercEnd},
    {"openbox", "themes/Vernisk/openbox-3/themerc", render_openbox_colours, kThemercBegin, kThemercEnd},
};

bool read_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// The whole new text of a target's file; false, with the reason on stderr,
// when a block's markers are missing.
bool new_text(const Target& t, const std::string& old_text, std::string& text) {
  if (t.begin_marker[0] == '\0') {
    text = t.render();
    return true;
  }
  const std::string begin = std::string(t.begin_marker) + "\n";
  const std::string end = std::string(t.end_marker) + "\n";
  const size_t from = old_text.find(begin);
  const size_t to = from == std::string::npos ? std::string::npos : old_text.find(end, from + begin.size());
  if (to == std::string::npos) {
    std::fprintf(stderr, "%s: the lines\n%s%swere not found in this order\n", t.path, begin.c_str(), end.c_str());
    return false;
  }
  text = old_text.substr(0, from + begin.size()) + t.render() + old_text.substr(to);
  return true;
}

int usage() {
  std::fprintf(stderr, "usage: vernisk-palette [--check] SOURCE_TREE [TARGET...]\ntargets:");
  for (const Target& t : kTargets) std::fprintf(stderr, " %s (%s)", t.name, t.path);
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  const bool check = arg < argc && std::strcmp(argv[arg], "--check") == 0;
  if (check) ++arg;
  if (arg >= argc) return usage();
  const std::string tree = argv[arg++];

  std::vector<const Target*> chosen;
  for (; arg < argc; ++arg) {
    const Target* found = nullptr;
    for (const Target& t : kTargets)
      if (std::strcmp(t.name, argv[arg]) == 0) found = &t;
    if (found == nullptr) return usage();
    chosen.push_back(found);
  }
  if (chosen.empty())
    for (const Target& t : kTargets) chosen.push_back(&t);

  int status = 0;
  for (const Target* t : chosen) {
    const std::string path = tree + "/" + t->path;
    std::string old_text;
    const bool exists = read_file(path, old_text);
    if (!exists && t->begin_marker[0] != '\0') {
      std::fprintf(stderr, "%s: cannot read it\n", path.c_str());
      status = 1;
      continue;
    }
    std::string text;
    if (!new_text(*t, old_text, text)) {
      status = 1;
      continue;
    }
    if (exists && text == old_text) continue;
    if (check) {
      std::fprintf(stderr, "%s %s: run \"%s\"\n", t->path,
                   exists ? (std::string("is not what ") + kPaletteSource + " says").c_str() : "is missing", kCommand);
      status = 1;
      continue;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      std::fprintf(stderr, "%s: cannot write it\n", path.c_str());
      status = 1;
      continue;
    }
    std::printf("wrote %s\n", t->path);
  }
  return status;
}
