#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# gtk3_parts under the theme's GTK 3 twin, on an X display of its own with a
# window manager that reports which window has the focus (GTK 3 shows a
# window without it as :backdrop only then): Xvfb and Xfwm4, in a D-Bus
# session of their own for Xfwm4's settings. The default theme's run comes
# first, for its screenshots and its count of the default theme's pixels
# beside the twin's; only the twin's run must be clean.
# usage: gtk3_parts_test.sh SOURCE_DIR GTK3_PARTS OUT_DIR
set -u
source=$(cd "$1" && pwd)
parts=$2
out=$3
. "$source/tests/programs/script_helpers.sh"
for tool in Xvfb xfwm4 dbus-run-session; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (scripts/deps.sh installs it)"
done
mkdir -p "$out/default" "$out/twin"
tmp=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT INT TERM
mkdir -p "$tmp/home/.config" "$tmp/home/.local/share/themes"
ln -s "$source/themes/Vernisk" "$tmp/home/.local/share/themes/Vernisk"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share" LC_ALL=C NO_AT_BRIDGE=1

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.err" &
server=$!
waited=0
while [ ! -s "$tmp/display" ] && [ "$waited" -lt 100 ]; do
  sleep 0.1
  waited=$((waited + 1))
done
[ -s "$tmp/display" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.err")"
DISPLAY=:$(cat "$tmp/display")
export DISPLAY

# run THEME ARGS: gtk3_parts under the window manager, which ends with it.
run() {
  theme=$1
  shift
  GTK_THEME=$theme dbus-run-session -- sh -c '
    xfwm4 --compositor=off --sm-client-disable >"$0/xfwm4.log" 2>&1 &
    wm=$!
    waited=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || [ "$waited" -ge 100 ]; do
      sleep 0.1
      waited=$((waited + 1))
    done
    "$@"
    status=$?
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
    exit $status' "$tmp" "$parts" "$@" 2>"$tmp/$theme.err"
}

run Adwaita "$out/default" --report >"$tmp/default.txt"
status=$?
[ "$status" -eq 0 ] || {
  cat "$tmp/Adwaita.err" >&2
  fail "gtk3_parts did not run under the default theme (status $status)"
}
echo "Under GTK 3's default theme (for comparison):"
sed 's/^/  /' "$tmp/default.txt"
run Vernisk "$out/twin" >"$tmp/twin.txt"
status=$?
echo "Under the theme's GTK 3 twin:"
sed 's/^/  /' "$tmp/twin.txt"
if grep -E '(WARNING|CRITICAL) \*\*|[Tt]heme parsing error' "$tmp/Vernisk.err" | grep -v -e xfwm4 -e xfconfd >&2; then
  fail "the twin's run printed the messages above"
fi
[ "$status" -ne 2 ] || {
  cat "$tmp/Vernisk.err" >&2
  fail "gtk3_parts could not set its window up"
}
[ "$status" -eq 0 ] || fail "GTK 3's parts under the twin show the faults above (screenshots in $out/twin)"
echo "gtk3_parts: every part in the twin's look; screenshots in $out/twin and $out/default"
