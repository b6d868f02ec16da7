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

# run THEME ARGS: the parts program under the window manager, which ends
# with it, in a session of its own; its output in $tmp/THEME.out and
# THEME.err. A run that has not ended after $limit seconds is stopped, the
# whole session with it (status 124): a window manager that hangs, or a
# theme that keeps GTK busy, must not hold the test until CTest's timeout
# without a word.
limit=120
run() {
  theme=$1
  shift
  GTK_THEME=$theme setsid dbus-run-session -- sh -c '
    xfwm4 --compositor=off --sm-client-disable >"$0/xfwm4.log" 2>&1 &
    wm=$!
    # Up when the window its check property names exists (a manager that
    # was killed may leave the property behind).
    waited=0
    until check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n "s/.*window id # //p") &&
          [ -n "$check" ] && xprop -id "$check" >/dev/null 2>&1 || [ "$waited" -ge 150 ]; do
      sleep 0.1
      waited=$((waited + 1))
    done
    "$@"
    status=$?
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
    exit $status' "$tmp" "$parts" "$@" >"$tmp/$theme.out" 2>"$tmp/$theme.err" &
  session=$!
  waited=0
  while kill -0 "$session" 2>/dev/null && [ "$waited" -lt $((limit * 10)) ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  if kill -0 "$session" 2>/dev/null; then
    kill -TERM "-$session" 2>/dev/null
    sleep 1
    kill -KILL "-$session" 2>/dev/null
    wait "$session" 2>/dev/null
    return 124
  fi
  wait "$session"
}

# attempt THEME ARGS: a run, and once more if the window manager did not
# let the window set up (status 2: it never gave it the focus, or took it
# back too late) or the run was stopped. The first try's story is printed.
attempt() {
  run "$@"
  status=$?
  case $status in
    2 | 124)
      if [ "$status" -eq 124 ]; then
        echo "The run under $1 was stopped after $limit s, in its step:"
      else
        echo "The run under $1 could not set its window up:"
      fi
      grep -v -e xfwm4 -e xfconfd -e dbus-daemon "$tmp/$1.err" | tail -n 5 | sed 's/^/  /'
      echo "Once more, under a new window manager."
      run "$@"
      status=$?
      ;;
  esac
  return $status
}

attempt Adwaita "$out/default" --report
status=$?
[ "$status" -eq 0 ] || {
  cat "$tmp/Adwaita.err" >&2
  fail "gtk3_parts did not run under the default theme (status $status)"
}
echo "Under GTK 3's default theme (for comparison):"
sed 's/^/  /' "$tmp/Adwaita.out"
attempt Vernisk "$out/twin"
status=$?
echo "Under the theme's GTK 3 twin:"
sed 's/^/  /' "$tmp/Vernisk.out"
if grep -E '(WARNING|CRITICAL) \*\*|[Tt]heme parsing error' "$tmp/Vernisk.err" | grep -v -e xfwm4 -e xfconfd >&2; then
  fail "the twin's run printed the messages above"
fi
[ "$status" -ne 124 ] || {
  tail -n 20 "$tmp/Vernisk.err" >&2
  fail "gtk3_parts did not end within $limit s under the twin, twice"
}
[ "$status" -ne 2 ] || {
  cat "$tmp/Vernisk.err" >&2
  fail "gtk3_parts could not set its window up"
}
[ "$status" -eq 0 ] || fail "GTK 3's parts under the twin show the faults above (screenshots in $out/twin)"
echo "gtk3_parts: every part in the twin's look; screenshots in $out/twin and $out/default"
