#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Installs the build into temporary prefixes and proves that what a packager
# and a host application get works without the build tree:
#   1. a packager's staged install (DESTDIR, prefix /usr) puts the module in
#      GTK's own engine folder, the theme, the header and vernisk.pc, and
#      nothing outside the prefix;
#   2. from a private prefix, the example host builds against the installed
#      header through pkg-config, and GTK finds the engine through GTK_PATH
#      and the theme by name (gtk-theme-name "Vernisk");
#   3. without GTK_PATH, GTK says it cannot find the engine.
# Needs an X display (ctest runs under xvfb-run).
# usage: install_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

. "$source/tests/programs/script_helpers.sh"
need_display

gtk_libdir=$(pkg-config --variable=libdir gtk+-2.0)
gtk_prefix=$(pkg-config --variable=prefix gtk+-2.0)
gtk_version=$(pkg-config --variable=gtk_binary_version gtk+-2.0)
libdir_rel=${gtk_libdir#"$gtk_prefix"/}

# 1. Staged install for a package.
DESTDIR="$tmp/stage" cmake --install "$build" --prefix /usr >"$tmp/stage.log" || {
  cat "$tmp/stage.log" >&2
  fail "staged install failed"
}
(cd "$tmp/stage" && find . -type f | sort) >"$tmp/staged"
for file in "./usr/$libdir_rel/gtk-2.0/$gtk_version/engines/libvernisk.so" ./usr/include/vernisk/markers.h \
  ./usr/share/themes/Vernisk/gtk-2.0/gtkrc ./usr/share/themes/Vernisk/gtk-3.0/gtk.css \
  ./usr/share/themes/Vernisk/gtk-3.0/assets/check-checked.png \
  ./usr/share/themes/Vernisk/gtk-3.0/assets/check-checked@2.png ./usr/share/themes/Vernisk/gtk-4.0/gtk.css \
  ./usr/share/themes/Vernisk/index.theme ./usr/share/themes/Vernisk/xfwm4/themerc \
  ./usr/share/themes/Vernisk/xfwm4/close-prelight.png ./usr/share/themes/Vernisk/openbox-3/themerc \
  ./usr/share/themes/Vernisk/openbox-3/close.xbm; do
  grep -qx "$file" "$tmp/staged" || {
    cat "$tmp/staged" >&2
    fail "staged install lacks $file"
  }
done
if grep -v '^\./usr/' "$tmp/staged" >&2; then
  fail "staged install put files outside its prefix"
fi
# vernisk.pc goes to the configured libdir (lib, or lib/<triplet> for /usr).
pc=$(cd "$tmp/stage" && find . -name vernisk.pc)
case "$pc" in
  ./usr/lib/pkgconfig/vernisk.pc | "./usr/$libdir_rel/pkgconfig/vernisk.pc") ;;
  *) fail "vernisk.pc staged as '$pc'" ;;
esac
grep -qx 'prefix=/usr' "$tmp/stage/$pc" || fail "vernisk.pc does not name prefix /usr"

# 2. A private prefix, used the way a host application and a user would.
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || {
  cat "$tmp/install.log" >&2
  fail "install into $prefix failed"
}
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig:$prefix/$libdir_rel/pkgconfig"
gtk_path=$(pkg-config --variable=gtkpath vernisk)
[ "$gtk_path" = "$prefix/$libdir_rel/gtk-2.0" ] || fail "vernisk.pc gtkpath is $gtk_path"
[ -f "$gtk_path/$gtk_version/engines/libvernisk.so" ] || fail "no module under $gtk_path"
[ "$(pkg-config --variable=themesdir vernisk)" = "$prefix/share/themes" ] || fail "vernisk.pc themesdir"

cp -r "$source/examples" "$tmp/host"
make -s -C "$tmp/host" CFLAGS="-O2 -Wall -Wextra -Werror -Wno-deprecated-declarations" >"$tmp/make.log" 2>&1 || {
  cat "$tmp/make.log" >&2
  fail "the example host does not build against the installed kit"
}
# The header also compiles as C++.
printf '#include <vernisk/markers.h>\nint main() { return vernisk_button_look_key(VERNISK_LOOK_GREEN) ? 0 : 1; }\n' \
  >"$tmp/cxx.cpp"
c++ -Wall -Wextra -Werror -Wno-deprecated-declarations $(pkg-config --cflags vernisk) \
  -o "$tmp/cxx" "$tmp/cxx.cpp" $(pkg-config --libs vernisk) >"$tmp/cxx.log" 2>&1 || {
  cat "$tmp/cxx.log" >&2
  fail "the header does not compile as C++"
}

# The user only names the theme; GTK looks it up in $GTK_DATA_PREFIX/share/themes.
mkdir "$tmp/home"
echo 'gtk-theme-name = "Vernisk"' >"$tmp/choice.gtkrc"
run_host() {
  env HOME="$tmp/home" GTK2_RC_FILES="$tmp/choice.gtkrc" GTK_DATA_PREFIX="$prefix" LC_ALL=C "$@" \
    "$tmp/host/marker-host" --shot "$tmp/host.png" >"$tmp/host.out" 2>"$tmp/host.err"
}

status=0
run_host GTK_PATH="$gtk_path" LD_DEBUG=files || status=$?
if [ "$status" -ne 0 ]; then
  cat "$tmp/host.err" >&2
  fail "the example host exited with $status under the installed theme"
fi
loaded=$(loaded_module libvernisk "$tmp/host.err")
[ "$loaded" = "$gtk_path/$gtk_version/engines/libvernisk.so" ] ||
  fail "GTK loaded the engine from '$loaded', not from the installed prefix"
if grep -E '(WARNING|CRITICAL) \*\*' "$tmp/host.err" >&2; then
  fail "the example host logged warnings under the installed theme"
fi
[ -s "$tmp/host.png" ] || fail "no screenshot from the example host"
if [ -n "${VERNISK_SHOT_DIR:-}" ]; then
  mkdir -p "$VERNISK_SHOT_DIR"
  cp "$tmp/host.png" "$VERNISK_SHOT_DIR/marker-host.png"
fi

# 3. The theme names an engine that GTK cannot find: GTK says so, and the
# host learns that its markers have no effect. Skipped where the engine is
# installed in GTK's own folder, which GTK always searches.
if [ ! -e "$gtk_libdir/gtk-2.0/$gtk_version/engines/libvernisk.so" ]; then
  status=0
  run_host GTK_PATH= || status=$?
  [ "$status" -eq 3 ] || fail "without GTK_PATH the host exited with $status, not 3 (engine missing)"
  grep -q 'Unable to locate theme engine in module_path: "vernisk"' "$tmp/host.err" || {
    cat "$tmp/host.err" >&2
    fail "GTK did not report the missing engine"
  }
fi
echo "install test passed: engine from $loaded"
