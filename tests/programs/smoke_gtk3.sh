#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Runs a GTK 3 program on the X display under GTK's default theme and under
# the theme's GTK 3 twin, once for each page of its main window's stack
# (shown through the stack_page module), and saves a screenshot of each;
# the first run also opens the window that KEYS open (an about dialog, say)
# and saves it too. Fails when the themed run crashes or hangs, when it logs
# a theme parsing error or any GLib message that the default theme's run
# does not, or when a themed screenshot shows a fault of CHECKS (see
# shot_check) that the default theme's screenshot of the same window does
# not. Dialogs come with header bars (gtk-dialogs-use-header), as GNOME has
# them.
# With --stays, the program is one that keeps running once its window is
# closed (gtk3-demo --run keeps its hidden main window): it is ended then.
# usage: smoke_gtk3.sh SOURCE_DIR WINDOW_SHOT SHOT_CHECK PAGE_MODULE OUT_DIR NAME TITLE
#          "PAGE ..." "KEYS|WINDOW" "CHECK ..." [--stays] -- COMMAND...
set -u
. "$(dirname "$0")/script_helpers.sh"
smoke_arguments "$@"
shift "$smoke_taken"
page_module=$page_helper
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
need_display
command -v "$1" >/dev/null 2>&1 || fail "$1 is not installed (scripts/deps.sh installs it)"
mkdir -p "$out"
open_keys=${open%%|*}
open_window=${open#*|}

# run LABEL THEME PAGE: the program on one page; its stderr in $tmp/LABEL-PAGE.err.
run() {
  label=$1 theme=$2 page=$3
  shift 3
  rm -rf "$tmp/home"
  mkdir -p "$tmp/home/.config/gtk-3.0" "$tmp/home/.local/share/themes"
  # GTK 3 finds the theme by name in $XDG_DATA_HOME/themes.
  ln -s "$source/themes/Vernisk" "$tmp/home/.local/share/themes/Vernisk"
  # Dialogs with header bars, as GNOME has them.
  printf '[Settings]\ngtk-dialogs-use-header=true\n' >"$tmp/home/.config/gtk-3.0/settings.ini"
  env HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share" LC_ALL=C \
    GTK_THEME="$theme" GTK_MODULES="$page_module" VERNISK_STACK_PAGE="$page" NO_AT_BRIDGE=1 \
    "$@" >"$tmp/$label-$page.out" 2>"$tmp/$label-$page.err" &
  pid=$!
  if ! "$window_shot" --timeout 60 "$title" "$out/$name-$label-$page.png" >/dev/null; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    cat "$tmp/$label-$page.err" >&2
    fail "$name: $label run of $page: the window \"$title\" did not map"
  fi
  if [ "$page" = "${pages%% *}" ] && [ -n "$open_keys" ]; then
    if ! "$window_shot" --keys "$open_keys" "$title" ||
      ! "$window_shot" --timeout 20 --close "$open_window" "$out/$name-$label-dialog.png" >/dev/null; then
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      fail "$label run: \"$open_keys\" did not open the window \"$open_window\""
    fi
  fi
  "$window_shot" --close "$title"
  if [ "$stays" -eq 1 ]; then
    # Still running, as it does: it has not crashed if it takes the signal.
    kill -0 "$pid" 2>/dev/null || {
      cat "$tmp/$label-$page.err" >&2
      fail "$label run of $page: the program ended when its window closed, which it does not"
    }
    kill "$pid"
    wait "$pid" 2>/dev/null
    return
  fi
  await_exit "$pid" "$label run of $page" "$tmp/$label-$page.err"
}

messages() {
  grep -E '(WARNING|CRITICAL|ERROR) \*\*|[Tt]heme parsing error' "$1" |
    sed -E 's/\([^():]*:[0-9]+\): //; s/\*\*: [0-9:.]+: /**: /; s/0x[0-9a-fA-F]+/0x_/g' | sort -u
}

shots=""
for page in $pages; do
  run plain Adwaita "$page" "$@"
  run themed Vernisk "$page" "$@"
  if grep -i 'theme parsing error' "$tmp/themed-$page.err" >&2; then
    fail "the theme's style sheet did not parse cleanly"
  fi
  messages "$tmp/plain-$page.err" >"$tmp/plain.msg"
  messages "$tmp/themed-$page.err" >"$tmp/themed.msg"
  comm -13 "$tmp/plain.msg" "$tmp/themed.msg" >"$tmp/new.msg"
  if [ -s "$tmp/new.msg" ]; then
    cat "$tmp/new.msg" >&2
    fail "the themed run of $page logged messages that the default theme's does not"
  fi
  shots="$shots $page"
done
[ -n "$open_keys" ] && shots="$shots dialog"

# A fault counts when the default theme's screenshot of the same window does
# not show as many (the program's own content, a black colour swatch say,
# shows under both).
faulty=""
for shot in $shots; do
  # shellcheck disable=SC2086 # one word per check
  themed=$("$shot_check" "$out/$name-themed-$shot.png" $checks | wc -l)
  # shellcheck disable=SC2086
  plain=$("$shot_check" "$out/$name-plain-$shot.png" $checks | wc -l)
  if [ "$themed" -gt "$plain" ]; then
    # shellcheck disable=SC2086
    "$shot_check" "$out/$name-themed-$shot.png" $checks >&2
    echo "  in $out/$name-themed-$shot.png" >&2
    faulty="$faulty $shot"
  fi
done
[ -z "$faulty" ] || fail "the themed screenshots of$faulty show the faults above"
echo "$name: $* ran clean under the theme's GTK 3 twin; screenshots in $out/$name-themed-*.png"
