#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# STYLE_SHEET: the twin's style sheet names every colour from the palette
# (palette.css, written from the engine's): outside comments it holds no
# colour of its own, as rgb(), rgba(), hsl() or hex. A colour the sheet
# needs and the engine lacks goes into src/paint/palette.h.
sheet=$1
[ -r "$sheet" ] || {
  echo "$sheet: cannot read it"
  exit 1
}
literals=$(perl -0777 -pe 's{/\*.*?\*/}{my $c = $&; $c =~ tr/\n//cd; $c}gse' "$sheet" |
  grep -nE 'rgba?\(|hsla?\(|#[0-9a-fA-F]{3,8}\b')
if [ -n "$literals" ]; then
  echo "$sheet: colours written in place of a palette name (line: text); give each a name in src/paint/palette.h and run \"make palette\":"
  echo "$literals"
  exit 1
fi
echo "$sheet: every colour is a palette name"
