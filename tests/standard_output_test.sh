#!/usr/bin/env bash
# Output that cannot be written is never a success, through the real executable: standard output
# on a full device or disk, or with its reader gone, ends the run with one line on stderr and a
# failing status; a file named for output or input that is not a regular file is refused without
# waiting on it.   standard_output_test.sh EISHEET
set -u
eisheet="$1"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
tmp=$(mktemp -d)
disk="$tmp/disk"
cleanup() { mountpoint -q "$disk" 2>/dev/null && umount "$disk"; rm -rf "$tmp"; }
trap cleanup EXIT
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
mkdir -m 0700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"  # Qt says nothing about a runtime folder it has

# name | output file | expected status | stderr pattern | arguments... (stdin: one batch line)
to() {
  local name="$1" target="$2" status="$3" err="$4"
  shift 4
  echo '["calculate"]' | timeout 60 "${nodisplay[@]}" "$eisheet" "$@" >"$target" 2>"$tmp/err"
  local got=$?
  [ "$got" -eq "$status" ] || fail "$name: exit $got, expected $status"
  grep -qE -- "$err" "$tmp/err" || fail "$name: stderr lacks /$err/: $(cat "$tmp/err")"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "$name: not one line on stderr: $(cat "$tmp/err")"
}

full='^eisheet: cannot write to standard output: No space left on device$'
if [ -c /dev/full ]; then
  to "version on a full device"     /dev/full 1 "$full" --version
  to "help on a full device"        /dev/full 1 "$full" --help
  to "fields on a full device"      /dev/full 1 "$full" --fields
  to "batch on a full device"       /dev/full 2 "$full" --batch calculate
  to "batch lines on a full device" /dev/full 2 "$full" --batch-lines
else
  echo "no /dev/full here: its cases are left out"
fi

# A full disk: a tmpfs of 256 KiB, filled up (mounting needs root).
mkdir -p "$disk"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=256k tmpfs "$disk" 2>/dev/null; then
  dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
  dd if=/dev/zero of="$disk/filler-tail" bs=1 2>/dev/null
  to "batch on a full disk"       "$disk/out.json"  2 "$full" --batch calculate
  to "batch lines on a full disk" "$disk/out.jsonl" 2 "$full" --batch-lines
  to "fields on a full disk"      "$disk/fields"    1 "$full" --fields
else
  echo "a tmpfs cannot be mounted here (needs root): the full-disk cases are left out"
fi

# The reader of --batch-lines gone, SIGPIPE ignored: the first failed answer ends the run.
(trap '' PIPE; yes '["calculate"]' 2>/dev/null | timeout 60 "$eisheet" --batch-lines 2>"$tmp/err" | head -1 >"$tmp/out"
 echo "${PIPESTATUS[1]}" >"$tmp/status")
status=$(cat "$tmp/status")
[ "$status" -eq 2 ] || fail "batch lines, reader gone: exit $status, expected 2 (124: it kept calculating)"
grep -q '^{"status":0,' "$tmp/out" || fail "batch lines, reader gone: the first answer is missing"
grep -qx 'eisheet: cannot write to standard output: Broken pipe' "$tmp/err" ||
  fail "batch lines, reader gone: stderr: $(cat "$tmp/err")"

# What is not a regular file, for output or input: refused at once, left as it is.
mkfifo "$tmp/fifo"
to "save to a FIFO"       "$tmp/out" 2 'fifo": cannot be saved: it is not a regular file' --batch "--save=$tmp/fifo"
to "load a FIFO"          "$tmp/out" 2 'fifo": is not a regular file'                     --batch "--load=$tmp/fifo"
to "laminations of a FIFO" "$tmp/out" 2 'fifo": is not a regular file'                    --batch "--laminations=$tmp/fifo"
[ -p "$tmp/fifo" ] || fail "the FIFO was replaced"
if [ -c /dev/full ]; then
  to "pdf to a device" "$tmp/out" 1 '"/dev/full".*not a regular file' --lang=en --pdf=/dev/full "$(dirname "$0")/design_files/no_fit.eisheet"
  [ -c /dev/full ] || fail "/dev/full was replaced"
fi
printf 'earlier' >"$tmp/kept.eisheet"
chmod 0444 "$tmp/kept.eisheet"
to "save over a read-only file" "$tmp/out" 2 'kept.eisheet": cannot be saved: it is read-only' --batch "--save=$tmp/kept.eisheet"
[ "$(cat "$tmp/kept.eisheet")" = earlier ] || fail "the read-only file was overwritten"

exit $((failures > 0))
