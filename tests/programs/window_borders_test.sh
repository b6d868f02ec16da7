#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# A window manager decorates windows in the theme's borders: Xfwm4 or
# Openbox, started on the test's display with the source's theme (and the
# look's title font), loads it without a message and frames a GTK+ 2 window
# (themed by the build's engine), a GTK 3 window and, where GTK 4 is built,
# a GTK 4 window (themed by the twins), side by side.
# Then, in a screenshot, each title bar shows the title colours of its
# focus that the palette gives the theme (the generated Openbox themerc
# holds them: both window managers paint the same colours), and its title
# in the title colour; its close button, under the pointer and pressed,
# shows the body of the look's small button in PRELIGHT and in ACTIVE. The
# screenshots of the desktop, the active and the inactive window, and of
# the lit and the pressed close button stay in OUT_DIR as WM-desktop.png,
# WM-active.png, WM-inactive.png, WM-prelight.png and WM-pressed.png, and
# the three windows alone, the README's picture of the theme, as
# WM-windows.png.
# usage: window_borders_test.sh xfwm4|openbox SOURCE GTK_PATH CLIENT_GTK2 CLIENT_GTK3 CLIENT_GTK4|- OUT_DIR
set -u
wm=$1
source=$2
gtk_path=$3
client2=$4
client3=$5
client4=$6
out=$7
. "$(dirname "$0")/script_helpers.sh"
fail_context=$wm
need_display
command -v "$wm" >/dev/null || { echo "$wm is not installed"; exit 77; }
for tool in dbus-run-session xprop xwininfo xdotool import convert; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps.sh test)"
done
themerc=$source/themes/Vernisk/openbox-3/themerc
font="Arial Bold 9"

# Xfwm4 reads its settings through xfconf's daemon, which the session bus
# starts with the bus's environment: the settings' folders are set before
# the bus, and the rest runs inside it (this script again, with "inner").
if [ "${8:-}" != inner ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT INT TERM
  mkdir -p "$tmp/share/themes" "$tmp/config/xfce4/xfconf/xfce-perchannel-xml" "$tmp/config/openbox"
  ln -s "$source/themes/Vernisk" "$tmp/share/themes/Vernisk"
  cat >"$tmp/config/xfce4/xfconf/xfce-perchannel-xml/xfwm4.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfwm4" version="1.0">
  <property name="general" type="empty">
    <property name="theme" type="string" value="Vernisk"/>
    <property name="title_font" type="string" value="$font"/>
    <property name="use_compositing" type="bool" value="false"/>
    <property name="button_layout" type="string" value="O|HMC"/>
  </property>
</channel>
EOF
  echo '<openbox_menu xmlns="http://openbox.org/3.4/menu"><menu id="root-menu" label="Menu"/></openbox_menu>' \
    >"$tmp/config/openbox/menu.xml"
  font_xml() {
    echo "<font place=\"$1\"><name>Arial</name><size>9</size><weight>Bold</weight><slant>Normal</slant></font>"
  }
  cat >"$tmp/config/openbox/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><name>Vernisk</name><titleLayout>NLIMC</titleLayout>
    $(font_xml ActiveWindow) $(font_xml InactiveWindow)</theme>
  <menu><file>$tmp/config/openbox/menu.xml</file></menu>
</openbox_config>
EOF
  XDG_DATA_HOME=$tmp/share XDG_CONFIG_HOME=$tmp/config HOME=$tmp NO_AT_BRIDGE=1 \
    dbus-run-session -- sh "$0" "$@" inner 2>"$tmp/bus.err"
  status=$?
  [ "$status" -eq 0 ] || grep -v '^dbus-daemon' "$tmp/bus.err" >&2
  exit "$status"
fi
tmp=$HOME
mkdir -p "$out"

# The pointer goes back where it was: the display's later tests place
# their windows under where this one points.
pointer=$(xdotool getmouselocation | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/p')
pids=
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  [ -z "$pointer" ] || xdotool mousemove $pointer
}
trap cleanup EXIT INT TERM

# Waits up to 10 s for a command to succeed.
wait_for() {
  i=0
  until "$@" >/dev/null 2>&1; do
    i=$((i + 1))
    [ "$i" -le 100 ] || return 1
    sleep 0.1
  done
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

case $wm in
  xfwm4) xfwm4 --compositor=off --sm-client-disable >"$tmp/wm.log" 2>&1 & ;;
  openbox) openbox --config-file "$tmp/config/openbox/rc.xml" --sm-disable >"$tmp/wm.log" 2>&1 & ;;
  *) fail "no window manager $wm" ;;
esac
pids="$pids $!"
wait_for wm_running || fail "$wm did not start"

titles="Vernisk GTK+ 2|Vernisk GTK 3"
logs="wm gtk2 gtk3"
GTK2_RC_FILES=$source/themes/Vernisk/gtk-2.0/gtkrc GTK_PATH=$gtk_path \
  "$client2" "Vernisk GTK+ 2" 260x250+40+80 >"$tmp/gtk2.log" 2>&1 &
pids="$pids $!"
GTK_THEME=Vernisk "$client3" "Vernisk GTK 3" 260x250+340+80 >"$tmp/gtk3.log" 2>&1 &
pids="$pids $!"
if [ "$client4" != - ]; then
  # Under Xvfb GTK 4's GL renderer shows nothing in a screenshot.
  GTK_THEME=Vernisk GSK_RENDERER=cairo "$client4" "Vernisk GTK 4" 260x250+640+80 >"$tmp/gtk4.log" 2>&1 &
  pids="$pids $!"
  titles="$titles|Vernisk GTK 4"
  logs="$logs gtk4"
fi

# A window by title, and the frame the window manager put it in: the
# window's ancestor that is a child of the root.
client_of() { xwininfo -name "$1" 2>/dev/null | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p'; }
parent_of() { xwininfo -children -id "$1" | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
root_id=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
frame_of() {
  w=$1
  while p=$(parent_of "$w") && [ -n "$p" ] && [ "$p" != "$root_id" ]; do w=$p; done
  echo "$w"
}
# x y width height of a window on the screen.
geometry_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}
framed() {
  c=$(client_of "$1") && [ -n "$c" ] && [ "$(frame_of "$c")" != "$c" ] &&
    xwininfo -id "$c" | grep -q 'Map State: IsViewable'
}
IFS='|'
for title in $titles; do
  wait_for framed "$title" || fail "$wm did not frame the window \"$title\""
done
unset IFS
# A GTK 4 program cannot place its window: it is moved beside the others.
if [ "$client4" != - ]; then
  xdotool windowmove "$(client_of "Vernisk GTK 4")" 640 80
fi
sleep 1
import -window root "$out/$wm-desktop.png" || fail "no screenshot"
convert "$out/$wm-desktop.png" -crop 920x400+30+50 +repage "$out/$wm-windows.png"

active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
# The themerc's colour of a key, as convert's txt: writes it (#RRGGBB).
theme_colour() { sed -n "s/^$1: #\([0-9a-f]*\)$/#\1/p" "$themerc" | tr a-f A-F; }
# The colours of a part of the screenshot, one a line.
colours_in() { convert "$out/$wm-desktop.png" -crop "$1" +repage txt:- | sed -n 's/.* \(#[0-9A-F]\{6\}\) .*/\1/p'; }
seen_focus=
IFS='|'
for title in $titles; do
  unset IFS
  client=$(client_of "$title")
  frame=$(frame_of "$client")
  set -- $(geometry_of "$frame")
  fx=$1 fy=$2 fw=$3
  set -- $(geometry_of "$client")
  cy=$2
  bar=$((cy - fy))
  [ "$bar" -ge 16 ] || fail "the window \"$title\" has no title bar ($bar pixels above it)"
  # Which window has the focus: the frame or the client is the active one.
  focus=inactive
  [ "$(printf %d "$active")" -eq "$(printf %d "$client")" ] || [ "$(printf %d "$active")" -eq "$(printf %d "$frame")" ] &&
    focus=active
  seen_focus="$seen_focus $focus"
  [ "$focus" = inactive ] || active_frame=$frame active_bar=$bar
  convert "$out/$wm-desktop.png" -crop "${fw}x$((bar + 40))+$fx+$fy" +repage "$out/$wm-$focus.png"
  # A column of the title bar away from the title and the buttons, from
  # the top: the border, then the body's two tones, whose lightest pixel
  # is where the upper tone starts and whose lower tone starts below the
  # column's largest step.
  column=$(colours_in "1x$bar+$((fx + fw / 4))+$fy")
  set -- $(echo "$column" | awk 'function ch(h, i) { return index("0123456789ABCDEF", substr(h, i, 1)) - 1 }
    function light(h, i, sum) { for (i = 2; i <= 7; i += 2) sum += ch(h, i) * 16 + ch(h, i + 1); return sum }
    NR == 1 { print $1; next }
    { l = light($1); if (l > top) { top = l; lightest = $1 }
      if (NR > 2 && prev - l > step) { step = prev - l; below = $1 }
      prev = l }
    END { print lightest, below }')
  [ $# -eq 3 ] || fail "the title bar of \"$title\" shows no two tones, from the top: $(echo $column)"
  for seen in border.color:$1 title.bg.color.splitTo:$2 title.bg.colorTo:$3; do
    key=window.$focus.${seen%%:*}
    want=$(theme_colour "$key")
    [ -n "$want" ] || fail "$themerc has no $key"
    [ "${seen#*:}" = "$want" ] ||
      fail "the $focus title bar of \"$title\" shows ${seen#*:} for $key ($want), from the top: $(echo $column)"
  done
  # The title's text: its darkest pixel is the title colour.
  text=$(colours_in "160x$bar+$((fx + fw / 2 - 80))+$fy" | sort | head -n 1)
  want=$(theme_colour "window.$focus.label.text.color")
  echo "$title ($focus): title bar $bar pixels, title text $text, want $want"
  [ "$text" = "$want" ] || fail "the $focus title of \"$title\" is not in window.$focus.label.text.color ($want)"
done
# The active window's close button, the last of its title bar: under the
# pointer, then pressed (and let go away from it, which closes nothing).
set -- $(geometry_of "$active_frame")
fx=$1 fy=$2 fw=$3
button_x=$((fx + fw - 16)) button_y=$((fy + active_bar / 2))
button_part="16x$active_bar+$((fx + fw - 24))+$fy"
xdotool mousemove "$button_x" "$button_y" && sleep 0.5
import -window root "$tmp/lit.png" && convert "$tmp/lit.png" -crop "$button_part" +repage "$out/$wm-prelight.png"
xdotool mousedown 1 && sleep 0.5
import -window root "$tmp/pressed.png" && convert "$tmp/pressed.png" -crop "$button_part" +repage "$out/$wm-pressed.png"
xdotool mousemove 5 5 && sleep 0.2 && xdotool mouseup 1
# Whether an image has a pixel within 4 a channel of a colour (#RRGGBB):
# Openbox starts a button's gradient a step in, under its border.
has_near() {
  convert "$1" -depth 8 txt:- | sed -n 's/.* #\([0-9A-F]\{6\}\) .*/\1/p' |
    awk -v want="${2#\#}" 'function ch(h, i) { return index("0123456789ABCDEF", substr(h, i, 1)) - 1 }
      function v(h, c) { return ch(h, 2 * c - 1) * 16 + ch(h, 2 * c) }
      { near = 1; for (c = 1; c <= 3; c++) { d = v($1, c) - v(want, c); if (d > 4 || d < -4) near = 0 }
        if (near) found = 1 }
      END { exit !found }'
}
for state in prelight:hover pressed:pressed; do
  shot=${state%%:*}
  for key in color.splitTo colorTo border.color; do
    key=window.active.button.${state#*:}.bg.$key
    want=$(theme_colour "$key")
    has_near "$out/$wm-$shot.png" "$want" || fail "the close button, $shot, shows no pixel of $key ($want)"
  done
done
xwininfo -id "$active_frame" >/dev/null 2>&1 || fail "letting the close button go away from it closed the window"

case $seen_focus in
  *active*inactive* | *inactive*active*) ;;
  *) fail "not one active and one inactive window:$seen_focus" ;;
esac
for log in $logs; do
  if [ -s "$tmp/$log.log" ]; then
    cat "$tmp/$log.log" >&2
    fail "$log printed messages"
  fi
done
echo "$wm decorates the GTK+ 2, GTK 3 and GTK 4 windows in the theme: $out/$wm-active.png, $out/$wm-inactive.png,"
echo "  its close button lit and pressed: $out/$wm-prelight.png, $out/$wm-pressed.png"
