#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# The Debian packages, in four steps that ctest runs as four tests: the
# first builds the packages into DEBS, which the other three share (a
# fixture of ctest's), and which they only read.
#   build     the README's build line, run as it stands in a copy of the
#             source: the packages and their .changes land in DEBS;
#   steps     as root, the README's package steps as they stand (the build
#             line left out: its packages stand where it leaves them) in a
#             mount namespace whose /usr, /etc and /var are throw-away
#             overlays, so that the machine's own stay untouched
#             (package_system.sh). Not as root, it says so and is skipped;
#   lintian   lintian -I -E --pedantic says nothing about the three packages;
#   contents  each package carries the project's version and holds its
#             files: the module in GTK's own engine folder and the theme;
#             vernisk-gallery and its manual; the header, vernisk.pc and the
#             example host. The module exports the four entry points and
#             nothing else, and imports nothing that throws. From a root the
#             packages are extracted into (dpkg -x), the example host builds
#             with the root's vernisk.pc, and with GTK_PATH and
#             GTK2_RC_FILES pointed into the root GTK loads the root's
#             engine and styles the host's widgets with it; vernisk-gallery
#             says its version and writes a screenshot, both with GTK_PATH
#             and GTK2_RC_FILES pointed into the root and with nothing set
#             (it finds the engine and the theme of the prefix it is in).
# Needs an X display (ctest runs under xvfb-run), dpkg-dev, debhelper and
# lintian. usage: package_test.sh STEP SOURCE_DIR VERSION DEBS
set -eu
step=$1
debs=$4
shift
. "$(dirname "$0")/script_helpers.sh"
begin_source_test "$@"
fail_context="package $step"

readme_block package-install "$tmp/install.sh" >/dev/null
build_line='^DEB_BUILD_OPTIONS=.* dpkg-buildpackage '
grep -q "$build_line" "$tmp/install.sh" || fail "the README's package steps have no dpkg-buildpackage line"

gtk_libdir=$(pkg-config --variable=libdir gtk+-2.0)
gtk_version=$(pkg-config --variable=gtk_binary_version gtk+-2.0)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
module=".$gtk_libdir/gtk-2.0/$gtk_version/engines/libvernisk.so"
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
engine_deb="$debs/gtk2-engines-vernisk_${version}_$arch.deb"
gallery_deb="$debs/vernisk-gallery_${version}_$arch.deb"
dev_deb="$debs/vernisk-dev_${version}_$arch.deb"
changes="$debs/vernisk_${version}_$arch.changes"

case $step in
  build)
    # A fresh folder: no package of an earlier build is left to pass for
    # this one's.
    rm -rf "$debs"
    copy_source "$source" "$debs/vernisk"
    # The build keeps to the machine's share.
    echo "nproc() { echo ${JOBS:-4}; }" >"$tmp/build.sh"
    grep "$build_line" "$tmp/install.sh" >>"$tmp/build.sh"
    (cd "$debs/vernisk" && sh -eux "$tmp/build.sh") >"$tmp/build.log" 2>&1 || {
      tail -n 60 "$tmp/build.log" >&2
      fail "the README's package build failed"
    }
    rm -rf "$debs/vernisk"
    for deb in "$engine_deb" "$gallery_deb" "$dev_deb" "$changes"; do
      [ -f "$deb" ] || {
        ls "$debs" >&2
        fail "no $(basename "$deb"): the package's version is not $version"
      }
    done
    for deb in "$engine_deb" "$gallery_deb" "$dev_deb"; do
      echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
    done
    exit 0
    ;;
  steps)
    grep -q '^sudo apt-get install build-essential ' "$tmp/install.sh" ||
      fail "the README's package steps do not install build-essential"
    # As root in a throw-away view of the system, where apt may install (a
    # mount namespace of the test's own, with overlays).
    if [ "$(id -u)" -ne 0 ] ||
      ! unshare -m sh -c 'mount -t overlay overlay -o "lowerdir=/etc,upperdir=$1/up,workdir=$1/work" /etc' probe \
        "$(mkdir -p "$tmp/probe/up" "$tmp/probe/work" && echo "$tmp/probe")" 2>/dev/null; then
      echo "Not root (or no mount namespace): the README's package steps are not run here."
      exit 77
    fi
    # The packages stand in the folder above the clone, where the build
    # line leaves them.
    mkdir "$tmp/vernisk"
    cp "$engine_deb" "$gallery_deb" "$dev_deb" "$tmp"
    unshare -m sh "$source/tests/programs/package_system.sh" "$source" "$tmp" "$module" "$build_line" ||
      fail "the README's package steps, run as root in a throw-away system"
    exit 0
    ;;
  lintian)
    lintian -I -E --pedantic "$changes" >"$tmp/lintian.log" 2>&1 || true
    if grep -v '^running with root privileges is not recommended!$' "$tmp/lintian.log" >&2; then
      fail "lintian -I -E --pedantic has something to say about the packages"
    fi
    echo "lintian -I -E --pedantic: nothing to say about $(basename "$changes")"
    exit 0
    ;;
  contents) ;;
  *) fail "no step $step (build, steps, lintian or contents)" ;;
esac

# The files of each package.
has_files() {
  deb=$1
  shift
  dpkg-deb -c "$deb" | awk '{ print $6 }' >"$tmp/contents"
  for file in "$@"; do
    grep -qx "$file" "$tmp/contents" || {
      cat "$tmp/contents" >&2
      fail "$(basename "$deb") lacks $file"
    }
  done
}
has_files "$engine_deb" "$module" ./usr/share/themes/Vernisk/gtk-2.0/gtkrc \
  ./usr/share/themes/Vernisk/gtk-3.0/gtk.css ./usr/share/themes/Vernisk/gtk-3.0/assets/radio-checked.png \
  ./usr/share/themes/Vernisk/gtk-3.0/assets/radio-checked@2.png ./usr/share/themes/Vernisk/gtk-4.0/gtk.css \
  ./usr/share/themes/Vernisk/index.theme \
  ./usr/share/themes/Vernisk/xfwm4/themerc ./usr/share/themes/Vernisk/xfwm4/close-prelight.png \
  ./usr/share/themes/Vernisk/openbox-3/themerc ./usr/share/themes/Vernisk/openbox-3/close.xbm \
  ./usr/share/doc/gtk2-engines-vernisk/copyright ./usr/share/doc/gtk2-engines-vernisk/NEWS.gz
has_files "$gallery_deb" ./usr/bin/vernisk-gallery ./usr/share/man/man1/vernisk-gallery.1.gz \
  ./usr/share/doc/vernisk-gallery/copyright
has_files "$dev_deb" ./usr/include/vernisk/markers.h "./usr/lib/$multiarch/pkgconfig/vernisk.pc" \
  ./usr/share/doc/vernisk-dev/copyright ./usr/share/doc/vernisk-dev/examples/marker-host.c
if dpkg-deb -c "$dev_deb" | grep 'usr/bin/' >&2; then
  fail "vernisk-dev holds programs: the gallery belongs to vernisk-gallery"
fi
for deb in "$gallery_deb" "$dev_deb"; do
  dpkg-deb -f "$deb" Depends | grep -q "gtk2-engines-vernisk (= $version)" ||
    fail "$(basename "$deb") does not depend on the engine of its own version"
done

root="$tmp/root"
for deb in "$engine_deb" "$gallery_deb" "$dev_deb"; do
  dpkg -x "$deb" "$root"
done

# The entry points GTK's loader looks up, and no other symbol; and no
# import that throws.
nm -D --defined-only "$root/$module" | awk '{ print $NF }' | sort >"$tmp/exports"
printf '%s\n' g_module_check_init theme_create_rc_style theme_exit theme_init >"$tmp/expected"
diff "$tmp/expected" "$tmp/exports" >&2 || fail "the module's exports differ from the four entry points"
# The proof behind the wall round the draw methods: nothing in the module
# starts an exception of its own. It imports neither C++'s operator new
# (which throws when it fails) nor __cxa_throw.
if nm -D --undefined-only "$root/$module" | awk '{ print $NF }' | grep -E '^(_Zn[wa]|__cxa_throw|__cxa_allocate_exception)' >&2; then
  fail "the module imports C++'s operator new or throws"
fi

# The example host against the root's kit, themed by the root's engine.
# vernisk.pc names the prefix /usr; a copy names the root's instead, with
# nothing else changed.
grep -qx 'prefix=/usr' "$root/usr/lib/$multiarch/pkgconfig/vernisk.pc" || fail "vernisk.pc's prefix is not /usr"
mkdir "$tmp/pc"
sed "s|^prefix=/usr\$|prefix=$root/usr|" "$root/usr/lib/$multiarch/pkgconfig/vernisk.pc" >"$tmp/pc/vernisk.pc"
export PKG_CONFIG_PATH="$tmp/pc"
[ "$(pkg-config --modversion vernisk)" = "$version" ] || fail "vernisk.pc's version"
gtk_path=$(pkg-config --variable=gtkpath vernisk)
[ "$gtk_path" = "$root$gtk_libdir/gtk-2.0" ] || fail "vernisk.pc's gtkpath is $gtk_path"
theme_rc="$root/usr/share/themes/Vernisk/gtk-2.0/gtkrc"
[ "$(pkg-config --variable=themesdir vernisk)/Vernisk/gtk-2.0/gtkrc" = "$theme_rc" ] || fail "vernisk.pc's themesdir"
cp -r "$root/usr/share/doc/vernisk-dev/examples" "$tmp/host"
make -s -C "$tmp/host" CFLAGS="-O2 -Wall -Wextra -Werror -Wno-deprecated-declarations" >"$tmp/make.log" 2>&1 || {
  cat "$tmp/make.log" >&2
  fail "the example host does not build with the packaged vernisk.pc"
}

mkdir "$tmp/home"
# Runs a program of the root in a fresh HOME, with its messages and the
# loader's record of the files it opened in $tmp/run.err.
run() {
  env HOME="$tmp/home" LC_ALL=C LD_DEBUG=files "$@" >"$tmp/run.out" 2>"$tmp/run.err" || {
    status=$?
    grep -v '^ *[0-9]*:' "$tmp/run.err" >&2
    fail "$* exited with $status"
  }
  loaded=$(loaded_module libvernisk "$tmp/run.err")
  [ "$loaded" = "$gtk_path/$gtk_version/engines/libvernisk.so" ] ||
    fail "$*: GTK loaded the engine from '$loaded', not from the packaged module"
  if grep -E '(WARNING|CRITICAL) \*\*' "$tmp/run.err" >&2; then
    fail "$* logged warnings"
  fi
}
# The host exits 3 when its widgets' style is not the engine's ThemeStyle.
run GTK_PATH="$gtk_path" GTK2_RC_FILES="$theme_rc" "$tmp/host/marker-host" --shot "$tmp/host.png"
[ -s "$tmp/host.png" ] || fail "no screenshot from the example host"

# The gallery.
gallery="$root/usr/bin/vernisk-gallery"
[ "$("$gallery" --version)" = "vernisk-gallery (Vernisk) $version" ] || fail "vernisk-gallery --version"
run GTK_PATH="$gtk_path" GTK2_RC_FILES="$theme_rc" "$gallery" --shot "$tmp/gallery.png"
[ "$(head -c 8 "$tmp/gallery.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "vernisk-gallery --shot wrote no PNG"
rm "$tmp/gallery.png"
run env -u GTK_PATH -u GTK2_RC_FILES "$gallery" --shot "$tmp/gallery.png"
[ -s "$tmp/gallery.png" ] || fail "vernisk-gallery --shot without GTK_PATH wrote nothing"
if [ -n "${VERNISK_SHOT_DIR:-}" ]; then
  mkdir -p "$VERNISK_SHOT_DIR"
  cp "$tmp/gallery.png" "$VERNISK_SHOT_DIR/package-gallery.png"
fi
echo "package test passed: $(basename "$engine_deb") $(basename "$gallery_deb") $(basename "$dev_deb")"
