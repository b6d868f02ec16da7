#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Checks that every C++ file of the tree (src, tests, bench, tools) holds to
# the checked-in .clang-format, as Debian's clang-format reads it; lists the
# files and lines that do not. The C of the public header and the example
# host is the host's style, not ours, and is left out.
#   sh scripts/check-format.sh SOURCE_DIR [CLANG_FORMAT]
# Fix what it reports with: clang-format -i FILE...
set -eu
source=$(cd "$1" && pwd)
tool=${2:-clang-format}
command -v "$tool" >/dev/null 2>&1 || {
  echo "FAIL: $tool is not installed (scripts/deps.sh installs it)" >&2
  exit 1
}
cd "$source"
list=$(mktemp)
trap 'rm -f "$list"' EXIT INT TERM
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files --cached --others --exclude-standard -- src tests bench tools
else
  find src tests bench tools -type f
fi | grep -E '\.(cpp|h)$' | while read -r file; do [ -e "$file" ] && printf '%s\n' "$file"; done >"$list"
[ -s "$list" ] || { echo "FAIL: no C++ file found under $source" >&2; exit 1; }
tr '\n' '\0' <"$list" | xargs -0 "$tool" --dry-run -Werror
echo "$(wc -l <"$list") files hold to .clang-format"
