# SPDX-License-Identifier: LGPL-2.1-or-later
# The helpers every script test sources: fail says what went wrong (naming
# $fail_context when the script sets it) and stops the test; need_display
# stops it where there is no X display; copy_source SOURCE DEST copies the
# source as a clone would have it (tracked and new files, not the ignored
# build folders), so that a test that builds from it leaves the work tree
# untouched; readme_block NAME OUT writes the commands of the sh block
# between "<!-- NAME -->" and "<!-- /NAME -->" in $source/README.md to OUT;
# begin_source_test SOURCE_DIR VERSION is the prelude of the tests that work
# from a copy of the source (it sets $source, $version and a $tmp removed on
# exit, and needs a display); loaded_module NAME LOG prints the path of the
# first NAME.so that LD_DEBUG=files says in LOG was dynamically loaded;
# running PID says whether the process is alive (not a zombie, which kill -0
# also finds); await_exit PID WHAT LOG gives a program whose window was
# closed half a minute to quit and fails, naming WHAT, when it does not or
# when it exits with a status other than 0 (showing its messages, LOG);
# smoke_arguments reads the smoke scripts' arguments (see smoke_gtk3.sh).
fail() {
  echo "FAIL${fail_context:+ ($fail_context)}: $*" >&2
  exit 1
}

need_display() {
  [ -n "${DISPLAY:-}" ] || fail "no X display (run under xvfb-run)"
}

copy_source() {
  mkdir -p "$2"
  if git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$1" && git ls-files -z --cached --others --exclude-standard |
      xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\n" "$f"; done' copy) |
      (cd "$1" && tar -cf - -T -) | tar -xf - -C "$2"
  else
    (cd "$1" && tar -cf - --exclude='./build*' --exclude=./.git .) | tar -xf - -C "$2"
  fi
}

begin_source_test() {
  source=$(cd "$1" && pwd)
  version=$2
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT INT TERM
  need_display
}

running() {
  case "$(sed -n 's/.*) \([A-Z]\).*/\1/p' "/proc/$1/stat" 2>/dev/null)" in
    "" | Z) return 1 ;;
    *) return 0 ;;
  esac
}

await_exit() {
  waited=0
  while running "$1" && [ "$waited" -lt 60 ]; do
    sleep 0.5
    waited=$((waited + 1))
  done
  if running "$1"; then
    kill "$1"
    wait "$1" 2>/dev/null
    fail "$2: the program did not quit after its window was closed"
  fi
  status=0
  wait "$1" || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$3" >&2
    [ "$status" -gt 128 ] && fail "$2: killed by signal $((status - 128))"
    fail "$2: exit status $status"
  fi
}

loaded_module() {
  sed -n "s/.*file=\([^ ]*$1\.so\) .*dynamically loaded.*/\1/p" "$2" | head -n 1
}

readme_block() {
  readme="$source/README.md"
  sed -n "/^<!-- $1 -->\$/,/^<!-- \/$1 -->\$/p" "$readme" >"$2.block"
  [ "$(sed -n '2p' "$2.block")" = '```sh' ] && [ "$(tail -n 2 "$2.block" | head -n 1)" = '```' ] &&
    [ "$(grep -c '^```' "$2.block")" -eq 2 ] ||
    fail "the README's $1 markers do not enclose one sh block"
  sed '1,2d; $d' "$2.block" | sed '$d' >"$2"
  rm "$2.block"
  [ -s "$2" ] || fail "the README's $1 block is empty"
  echo "The README's $1 steps:"
  cat "$2"
}

# smoke_arguments SOURCE_DIR WINDOW_SHOT SHOT_CHECK PAGE_HELPER OUT_DIR NAME
#   TITLE "PAGE ..." "KEYS|WINDOW" "CHECK ..." [--stays] [--] COMMAND...:
# the smoke scripts' arguments, read into $source, $window_shot,
# $shot_check, $page_helper, $out, $name, $title, $pages, $open, $checks
# and $stays (1 with --stays, else 0); the caller shifts $smoke_taken of
# its arguments to leave COMMAND.
smoke_arguments() {
  source=$(cd "$1" && pwd)
  window_shot=$2
  shot_check=$3
  page_helper=$4
  out=$5
  name=$6
  title=$7
  pages=$8
  open=$9
  shift 9
  checks=$1
  shift
  smoke_taken=10
  stays=0
  if [ "${1:-}" = "--stays" ]; then
    stays=1
    shift
    smoke_taken=$((smoke_taken + 1))
  fi
  [ "${1:-}" != "--" ] || smoke_taken=$((smoke_taken + 1))
}
