// SPDX-License-Identifier: LGPL-2.1-or-later
// ThemeRcStyle: the RC style of engine "vernisk". The engine block takes no
// options, so the parser only accepts an empty body.
#include "module/rc_style.h"

#include "module/types.h"

GtkRcStyleClass* rc_style_parent_class = nullptr;

namespace {

// The scanner scope of the engine block, made on the first parse.
GQuark scope_id = 0;

guint theme_rc_style_parse(GtkRcStyle* rc_style, GtkSettings* /*settings*/, GScanner* scanner) {
  // The checked cast gives GLib's usual warning for an RC style of another
  // type; the result is not needed, ThemeRcStyle has no fields to parse into.
  (void)THEME_RC_STYLE(rc_style);
  if (scope_id == 0) scope_id = g_quark_from_string("vernisk");
  const guint old_scope = g_scanner_set_scope(scanner, scope_id);

  if (g_scanner_peek_next_token(scanner) == G_TOKEN_RIGHT_CURLY) {
    g_scanner_get_next_token(scanner);
    g_scanner_set_scope(scanner, old_scope);
    return G_TOKEN_NONE;
  }
  // Anything in the block is an error: consume the offending token and let
  // GTK report the missing closing brace. The scope is left as it is: GTK
  // stops reading the file at the first error and destroys its scanner, so
  // no later token is read in it.
  g_scanner_peek_next_token(scanner);
  g_scanner_get_next_token(scanner);
  return G_TOKEN_RIGHT_CURLY;
}

void theme_rc_style_merge(GtkRcStyle* dest, GtkRcStyle* src) {
  rc_style_parent_class->merge(dest, src);
  // A ThemeRcStyle has no fields of its own, so there is nothing more to
  // merge; a plain GtkRcStyle on either side gets exactly GtkRcStyle's merge.
}

GtkStyle* theme_rc_style_create_style(GtkRcStyle* /*rc_style*/) {
  return GTK_STYLE(g_object_new(theme_style_type, nullptr));
}

void theme_rc_style_class_init(gpointer klass_data, gpointer) {
  GtkRcStyleClass* klass = GTK_RC_STYLE_CLASS(klass_data);
  rc_style_parent_class = GTK_RC_STYLE_CLASS(g_type_class_peek_parent(klass));
  klass->parse = theme_rc_style_parse;
  klass->merge = theme_rc_style_merge;
  klass->create_style = theme_rc_style_create_style;
}

}  // namespace

void theme_rc_style_register_type(GTypeModule* module) {
  theme_rc_style_type = register_theme_type(module, GTK_TYPE_RC_STYLE, "ThemeRcStyle", theme_rc_style_class_init);
}
