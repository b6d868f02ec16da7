// SPDX-License-Identifier: LGPL-2.1-or-later
// gtk4_sheet_check FILE.css: parses a style sheet as GTK 4 parses a theme's,
// imports included, and prints every rule GTK cannot take with its place
// ("FILE:LINE:COLUMN: message"). Exits 1 when there is one, or when the
// sheet cannot be read at all.
#include <gtk/gtk.h>

#include <cstdio>

namespace {

int parse_errors = 0;

void on_parsing_error(GtkCssProvider*, GtkCssSection* section, const GError* error, gpointer) {
  ++parse_errors;
  char* place = gtk_css_section_to_string(section);
  std::printf("%s: %s\n", place, error->message);
  g_free(place);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.css\n", argv[0]);
    return 2;
  }
  // Parsing needs no display, but GTK's style machinery wants GTK set up.
  if (!gtk_init_check()) {
    std::fprintf(stderr, "%s: GTK 4 cannot start (no display?)\n", argv[0]);
    return 2;
  }
  if (!g_file_test(argv[1], G_FILE_TEST_IS_REGULAR)) {
    std::printf("%s: cannot read it\n", argv[1]);
    return 1;
  }
  GtkCssProvider* provider = gtk_css_provider_new();
  g_signal_connect(provider, "parsing-error", G_CALLBACK(on_parsing_error), nullptr);
  gtk_css_provider_load_from_path(provider, argv[1]);
  g_object_unref(provider);
  if (parse_errors == 0) std::printf("%s: every rule parses\n", argv[1]);
  return parse_errors == 0 ? 0 : 1;
}
