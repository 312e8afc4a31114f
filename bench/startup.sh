#!/bin/sh
# Start-up of eisheet against its references, side by side in one run:
#   window:  eisheet --quit-after-show  vs  plain_sheet, captions_window, empty_window
#   batch:   eisheet --batch calculate  vs  qtcore_hello
# For each: the instructions of the whole process (callgrind, total Ir), wall time (hyperfine),
# user+sys CPU time (hyperfine, and bench/paired_cpu.py, which runs the commands in turns so that
# the machine's load reaches them alike), peak resident memory (GNU time) and the shared objects
# loaded (LD_DEBUG). Without a display it runs itself under a private Xvfb (xvfb-run -a), and
# without a session bus under a private one (dbus-run-session), as on a desktop: without one,
# Qt's accessibility bridge would fork dbus-launch at every start of every window. The window's
# module (libeisheet-window.so) is loaded from next to BUILD_DIR/eisheet; its libraries count too.
#
#   bench/startup.sh [BUILD_DIR] [OUT_DIR]      defaults: build, a new temporary folder
# Needs valgrind, hyperfine, GNU time (/usr/bin/time), xvfb-run, dbus-run-session and python3.
set -eu

build=$(cd "${1:-build}" && pwd)
out=${2:-}
[ -n "$out" ] || out=$(mktemp -d "${TMPDIR:-/tmp}/eisheet-startup.XXXXXX")
mkdir -p "$out"

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -z "${EISHEET_BENCH_UNDER_DBUS:-}" ] && command -v dbus-run-session >/dev/null; then
  EISHEET_BENCH_UNDER_DBUS=1 exec dbus-run-session -- "$0" "$build" "$out"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${EISHEET_BENCH_UNDER_XVFB:-}" ]; then
  EISHEET_BENCH_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$out"
fi
export QT_QPA_PLATFORM=xcb
# The settings and printers of whoever runs this stay out of it.
export XDG_CONFIG_HOME="$out/config"
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# name|command line (split on spaces)
runs="eisheet_window|$build/eisheet --quit-after-show
plain_sheet|$build/bench/plain_sheet
captions_window|$build/bench/captions_window
empty_window|$build/bench/empty_window
eisheet_batch|$build/eisheet --batch calculate
qtcore_hello|$build/bench/qtcore_hello"

echo "$runs" | while IFS='|' read -r name cmd; do
  # shellcheck disable=SC2086
  valgrind --tool=callgrind --callgrind-out-file="$out/$name.callgrind" $cmd >/dev/null 2>"$out/$name.valgrind.log"
  # shellcheck disable=SC2086
  /usr/bin/time -f %M -o "$out/$name.rss" $cmd >/dev/null
  # shellcheck disable=SC2086
  LD_DEBUG=files LD_DEBUG_OUTPUT="$out/$name.ld" $cmd >/dev/null
  grep -h 'generating link map' "$out/$name.ld".* | sed 's/.*file=\([^ ]*\) .*/\1/' | sort -u >"$out/$name.libs"
  rm -f "$out/$name.ld".*
done

hyperfine -N -w 3 -r "${EISHEET_BENCH_RUNS:-30}" --export-json "$out/hyperfine.json" \
  --export-markdown "$out/hyperfine.md" \
  -n eisheet_window "$build/eisheet --quit-after-show" \
  -n plain_sheet "$build/bench/plain_sheet" \
  -n captions_window "$build/bench/captions_window" \
  -n empty_window "$build/bench/empty_window" \
  -n eisheet_batch "$build/eisheet --batch calculate" \
  -n qtcore_hello "$build/bench/qtcore_hello" >"$out/hyperfine.log"

echo "$runs" | python3 "$(dirname "$0")/paired_cpu.py" "${EISHEET_BENCH_ROUNDS:-40}" "$out/paired_cpu.json"

python3 - "$out" <<'PY'
import json, pathlib, re, sys
out = pathlib.Path(sys.argv[1])
times = {r["command"]: r for r in json.loads((out / "hyperfine.json").read_text())["results"]}
paired = json.loads((out / "paired_cpu.json").read_text())
def ir(name):
    text = (out / f"{name}.callgrind").read_text()
    return int(re.search(r"^(?:summary|totals): (\d+)", text, re.M).group(1))
rows = {}
for name in times:
    t = times[name]
    rows[name] = dict(ir=ir(name), wall=t["mean"] * 1e3, cpu=(t["user"] + t["system"]) * 1e3,
                      paired=paired[name]["median"],
                      rss=int((out / f"{name}.rss").read_text().split()[-1]) / 1024,
                      libs=len((out / f"{name}.libs").read_text().split()))
print(f"{'':17}{'Ir (M)':>10}{'wall ms':>10}{'CPU ms':>10}{'paired':>10}{'RSS MiB':>10}{'libs':>6}")
for name, r in rows.items():
    print(f"{name:17}{r['ir']/1e6:10.1f}{r['wall']:10.1f}{r['cpu']:10.1f}{r['paired']:10.1f}{r['rss']:10.1f}{r['libs']:6}")
print()
print("ratios" + "".join(f"{k:>10}" for k in ("Ir", "wall", "CPU", "paired", "RSS", "libs")))
for a, b in (("eisheet_window", "plain_sheet"), ("eisheet_window", "captions_window"),
             ("eisheet_window", "empty_window"), ("plain_sheet", "empty_window"),
             ("eisheet_batch", "qtcore_hello")):
    ratio = "".join(f"{rows[a][k] / rows[b][k]:10.2f}" for k in ("ir", "wall", "cpu", "paired", "rss", "libs"))
    print(f"{a} / {b}\n      {ratio}")
# The round's own ratio, round by round: a change in the machine's speed between rounds cancels.
runs = {name: paired[name]["runs"] for name in paired}
each = sorted(w / p for w, p in zip(runs["eisheet_window"], runs["plain_sheet"]))
quarter = len(each) // 4
print(f"\neisheet_window / plain_sheet, round by round: median {each[len(each) // 2]:.2f}, "
      f"middle half {each[quarter]:.2f} to {each[-1 - quarter]:.2f} ({len(each)} rounds)")
print(f"\nraw data, callgrind profiles and loaded libraries: {out}")
PY
