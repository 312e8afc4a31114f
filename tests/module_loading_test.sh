#!/usr/bin/env bash
# What each mode loads, through the real executable: the batch mode, --help and --version run
# without the window's module and load no Qt GUI, Widgets, PrintSupport, CUPS or X library; the
# window and --pdf load the window's module but no printing until a printing command; a missing
# or broken module is one line on stderr and exit status 1.
#   module_loading_test.sh BUILD_DIR DESIGN_FILES
set -u
build=$(cd "$1" && pwd) || exit 2
designs=$2
eisheet=$build/eisheet
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_RUNTIME_DIR=$tmp/runtime
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
steps=(cboEI=35 txtH=15 cboU02=12 txtI2=0.5 opt12 calculate)

# The shared objects a run loads ("calling init:" of the dynamic linker), one per line.
loaded() {
  LD_DEBUG=libs LD_DEBUG_OUTPUT=$tmp/ld timeout 60 "$@" >/dev/null 2>&1
  cat "$tmp"/ld.* | sed -n 's/.*calling init: //p' | sort -u
  rm -f "$tmp"/ld.*
}
# name | forbidden (grep -E) | required (grep -E, empty: none) | command...
check_loaded() {
  local name=$1 forbidden=$2 required=$3
  shift 3
  local libs
  libs=$(loaded "$@")
  [ -n "$libs" ] || { fail "$name: LD_DEBUG shows no library at all"; return; }
  grep -q 'libQt6Core' <<<"$libs" || fail "$name: LD_DEBUG shows no libQt6Core"
  local bad
  bad=$(grep -E "$forbidden" <<<"$libs")
  [ -z "$bad" ] || fail "$name loads $(tr '\n' ' ' <<<"$bad")"
  if [ -n "$required" ]; then
    grep -qE "$required" <<<"$libs" || fail "$name does not load /$required/"
  fi
}

# --- Without the window's module: the executable alone in a folder ---
alone=$tmp/alone
mkdir -p "$alone"
cp "$eisheet" "$alone/"
expected=$("$eisheet" --batch "${steps[@]}")
got=$("$alone/eisheet" --batch "${steps[@]}") || fail "alone: --batch: exit $?"
[ "$got" = "$expected" ] || fail "alone: --batch writes other JSON than the build tree's"
"$alone/eisheet" --version | grep -qx 'eisheet [0-9.]*' || fail "alone: --version"
"$alone/eisheet" --help | grep -q -- '--batch' || fail "alone: --help"
# name | arguments...: exit 1, one line naming the missing module, nothing on stdout
check_missing() {
  local name=$1 folder=$2
  shift 2
  QT_QPA_PLATFORM=offscreen timeout 60 "$folder/eisheet" "$@" >"$tmp/out" 2>"$tmp/err"
  local status=$?
  [ "$status" -eq 1 ] || fail "$name: exit $status, expected 1"
  [ ! -s "$tmp/out" ] || fail "$name: stdout not empty"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "$name: not one line on stderr: $(cat "$tmp/err")"
  grep -q "^eisheet: the window's module cannot be loaded: .*libeisheet-window" "$tmp/err" ||
    fail "$name: stderr does not name the module: $(cat "$tmp/err")"
}
# (--quit-after-show: a window that opens after all ends the test instead of hanging it)
check_missing "alone: the window" "$alone" --quit-after-show
check_missing "alone: the window with a file" "$alone" --quit-after-show "$designs/no_fit.eisheet"
check_missing "alone: --pdf" "$alone" --pdf="$tmp/x.pdf" "$designs/no_fit.eisheet"
[ ! -e "$tmp/x.pdf" ] || fail "alone: --pdf wrote a PDF"

# A module that is not one, and a library without the window's entries.
broken=$tmp/broken
mkdir -p "$broken"
cp "$eisheet" "$broken/"
echo "not a shared object" >"$broken/libeisheet-window.so"
check_missing "broken module" "$broken" --quit-after-show
cp "$build/libeisheet-print.so" "$broken/libeisheet-window.so"
check_missing "module without the entries" "$broken" --quit-after-show

# --- What each mode loads ---
no_gui='libQt6(Gui|Widgets|PrintSupport|Charts|OpenGL)|libcups|libX11|libxcb|libeisheet-'
check_loaded "--batch calculate" "$no_gui" '' "$eisheet" --batch "${steps[@]}"
check_loaded "--batch advise" "$no_gui" '' "$eisheet" --batch advise
check_loaded "--help" "$no_gui" '' "$eisheet" --help
check_loaded "--version" "$no_gui" '' "$eisheet" --version
# Printing and the core adviser's dialog are loaded by their first use, never by a start; nor
# are the image format plugins at a window's start (nothing it shows is an image of theirs; a
# PDF's writer asks them which formats they write).
on_demand='libQt6PrintSupport|libcups|libeisheet-print|libQt6Charts|libQt6OpenGLWidgets|libQt6Concurrent|libeisheet-adviser'
QT_QPA_PLATFORM=offscreen check_loaded "the window" "$on_demand|/imageformats/|libQt6Svg" 'libeisheet-window' \
  "$eisheet" --quit-after-show
QT_QPA_PLATFORM=offscreen check_loaded "the window with a file" "$on_demand|/imageformats/|libQt6Svg" 'libQt6Widgets' \
  "$eisheet" --quit-after-show "$designs/worked_35.eisheet"
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
 check_loaded "--pdf" "$on_demand" 'libeisheet-window' "$eisheet" --pdf="$tmp/sheet.pdf" "$designs/worked_35.eisheet"
 exit $((failures > 0))) || failures=$((failures + 1))
[ -s "$tmp/sheet.pdf" ] || fail "--pdf wrote no PDF"

exit $((failures > 0))
