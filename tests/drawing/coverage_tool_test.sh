#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# vernisk-coverage TOOL SOURCE_TREE: on a copy of the coverage header, a
# level that is not what the X server draws (as on a server with another
# rasteriser) makes the check fail, naming the header, the line and the
# command that mends it; the tool then writes the header back as it is in the
# source tree.
set -u
tool=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "coverage_tool: $*"
  exit 1
}

header=src/drawing/known_coverage.h
mkdir -p "$work/src/drawing"
cp "$source/$header" "$work/$header"
"$tool" --check "$work" || fail "the source tree's own header does not pass the check"

sed -i 's/^constexpr int kDotCapsAcross\[2\] = {[0-9]*,/constexpr int kDotCapsAcross[2] = {17,/' "$work/$header"
cmp -s "$source/$header" "$work/$header" && fail "the edit of $header did not take"
if "$tool" --check "$work" 2>"$work/check.txt"; then fail "the check passed over a stale header"; fi
grep -F "$header" "$work/check.txt" | grep -F '"make coverage"' | grep -qF vernisk-coverage ||
  fail "the check does not name $header, the command and the tool to run; it said: $(cat "$work/check.txt")"
grep -qF 'kDotCapsAcross[2] = {17,' "$work/check.txt" || fail "the check does not show the stale line: $(cat "$work/check.txt")"

"$tool" "$work" >/dev/null || fail "rewriting the header failed"
cmp "$source/$header" "$work/$header" || fail "$header rewritten is not the source tree's"
echo "coverage_tool: the check names a stale header and the command; the tool writes it back"
