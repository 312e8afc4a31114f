#!/usr/bin/env bash
# The command line through the real executable: status, stdout and stderr for each case, and
# --pdf without a display.   command_line_test.sh EISHEET DESIGN_FILES
set -u
eisheet="$1"
designs="$2"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# name | expected status | stdout pattern (grep -E, empty: nothing) | stderr pattern | arguments...
check() {
  local name="$1" status="$2" out="$3" err="$4"
  shift 4
  "${nodisplay[@]}" "$eisheet" "$@" >"$tmp/out" 2>"$tmp/err"
  local got=$?
  [ "$got" -eq "$status" ] || fail "$name: exit $got, expected $status"
  if [ -z "$out" ]; then [ ! -s "$tmp/out" ] || fail "$name: stdout not empty"
  else grep -qE -- "$out" "$tmp/out" || fail "$name: stdout lacks /$out/"; fi
  if [ -z "$err" ]; then [ ! -s "$tmp/err" ] || fail "$name: stderr not empty: $(cat "$tmp/err")"
  else grep -qE -- "$err" "$tmp/err" || fail "$name: stderr lacks /$err/: $(cat "$tmp/err")"; fi
}

check "version"            0 '^eisheet 1\.0\.0$' ''                         --version
check "help"               0 '--pdf=OUT.pdf FILE' ''                        --help
check "help, short"        0 'eisheet --batch'   ''                         -h
check "unknown option"     2 ''                  "Unknown option 'bogus'"   --bogus
check "stray word"         2 ''                  'one design file at most, not also "b"' a.eisheet b
check "bad language"       2 ''                  '--lang takes zh or en'    --lang=fr
check "no display"         1 ''                  '^eisheet: no display to open the window on .*--batch' 
check "no display, file"   1 ''                  'no display'               "$designs/no_fit.eisheet"
check "batch after lang"   0 '"txtH": "15"'      ''                         --lang=zh --batch txtH=15 calculate
check "batch steps untouched" 0 '"drawn": \[\]'  ''                         --batch "--load=$designs/notes.eisheet"
check "batch with a file"  2 ''                  '--batch takes its steps alone' "$designs/notes.eisheet" --batch
check "pdf without file"   2 ''                  'needs the design FILE'    --pdf="$tmp/x.pdf"
check "pdf of a bad file"  1 ''                  '"/nonexistent.eisheet": cannot be read' --pdf="$tmp/x.pdf" /nonexistent.eisheet
{ cat "$designs/no_fit.eisheet"; printf '\0 not json at all {{{'; } >"$tmp/nul.eisheet"
check "pdf of a file with a NUL" 1 '' "^eisheet: --pdf: \"$tmp/nul.eisheet\": not JSON: a NUL byte at offset $(stat -c %s "$designs/no_fit.eisheet")\$" \
      --lang=en --pdf="$tmp/x.pdf" "$tmp/nul.eisheet"
check "pdf to a bad place" 1 ''                  '"/nonexistent/x.pdf"'     --pdf=/nonexistent/x.pdf "$designs/no_fit.eisheet"
# One language per run: Chinese unless --lang=en (a design file's fault with the engine's own
# words beside it, as the batch mode prints them), English all through with it.
missing='"/nonexistent.eisheet": cannot be read: No such file or directory'
check "pdf of a bad file, Chinese" 1 '' "^eisheet: --pdf: \"/nonexistent.eisheet\"：无法读取：此文件或目录不存在 \($missing\)\$" \
      --pdf="$tmp/x.pdf" /nonexistent.eisheet
check "pdf of a bad file, English" 1 '' "^eisheet: --pdf: $missing\$" --lang=en --pdf="$tmp/x.pdf" /nonexistent.eisheet
check "pdf to a bad place, Chinese" 1 '' '^eisheet: --pdf: "/nonexistent/x.pdf"：无法写入：此文件或目录不存在$' \
      --pdf=/nonexistent/x.pdf "$designs/no_fit.eisheet"
check "pdf to a bad place, English" 1 '' '^eisheet: --pdf: "/nonexistent/x.pdf": cannot be written: No such file or directory$' \
      --lang=en --pdf=/nonexistent/x.pdf "$designs/no_fit.eisheet"

# Control characters of arguments are shown as escapes, on one line.
check "escaped option"     2 ''                  "Unknown option 'x\\\\x1b\\[2J'" $'--x\e[2J'
check "escaped word"       2 ''                  'not also "b\\nc"'         a $'b\nc'
check "escaped batch step" 2 ''                  'unknown field "t\\x07"'   --batch $'t\a=1'
for case in $'--x\e[2J' $'a b\nc' $'--batch t\a=1'; do
  # shellcheck disable=SC2086
  "$eisheet" $case 2>"$tmp/err" >/dev/null
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "escapes: more than one line for $(printf %q "$case")"
  ! grep -q $'[\x01-\x09\x0b-\x1f]' "$tmp/err" || fail "escapes: a control character on stderr"
done

# --pdf without a display: the sheet as text, then its winding build-up (no data lines are printed)
"${nodisplay[@]}" "$eisheet" --pdf="$tmp/sheet.pdf" "$designs/worked_35.eisheet" 2>"$tmp/err"
status=$?
[ "$status" -eq 0 ] || fail "--pdf: exit $status: $(cat "$tmp/err")"
if command -v pdftotext >/dev/null; then
  [ "$(pdfinfo "$tmp/sheet.pdf" | awk '/^Pages:/ {print $2}')" = 2 ] || fail "--pdf: not two pages"
  text=$(pdftotext -f 1 -l 1 -enc UTF-8 "$tmp/sheet.pdf" - | tr -d ' \n')
  for expected in 能绕下 输出功率 EI型变压器技术数据单 计算 "$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["fields"]["txtR1"])' "$designs/worked_35.eisheet")"; do
    case "$text" in *"$expected"*) ;; *) fail "--pdf: \"$expected\" not in the PDF" ;; esac
  done
  pdffonts "$tmp/sheet.pdf" | tail -n +3 | awk '$(NF-4) != "yes" {bad=1} END {exit bad}' || fail "--pdf: a font not embedded"
  # page 2 from one Calculate of the design, with the default end margin and insulations:
  # worked_35 winds P1 in 66 layers of Int((7.4 - 2) / 0.093) = 58 turns, 8.088 mm > 5.5 mm
  buildup=$(pdftotext -f 2 -l 2 -enc UTF-8 "$tmp/sheet.pdf" - | tr -d ' \n')
  for expected in 绕组排布 按层绕不下 端空1mm，层间绝缘0.03mm，绕组间绝缘0.1mm P1：3773匝，66层，每层58匝 S1：206匝，18层，每层12匝; do
    case "$buildup" in *"$expected"*) ;; *) fail "--pdf: \"$expected\" not on page 2" ;; esac
  done
  [ "$(pdfimages -list "$tmp/sheet.pdf" | tail -n +3 | wc -l)" = 0 ] || fail "--pdf: an image in the PDF"
  # laid out with the end margin and insulations the window's dialog last left
  mkdir -p "$tmp/config/eisheet"
  printf '[buildUp]\nmargin=0.5\nlayerInsulation=0.02\nwindingInsulation=0.1\n' >"$tmp/config/eisheet/eisheet.conf"
  XDG_CONFIG_HOME="$tmp/config" "${nodisplay[@]}" "$eisheet" --pdf="$tmp/margin.pdf" "$designs/worked_35.eisheet" 2>"$tmp/err" ||
    fail "--pdf with a margin: exit $?: $(cat "$tmp/err")"
  case "$(pdftotext -f 2 -l 2 -enc UTF-8 "$tmp/margin.pdf" - | tr -d ' \n')" in
    *"端空0.5mm，层间绝缘0.02mm，绕组间绝缘0.1mm"*"P1：3773匝，56层，每层68匝"*) ;;
    *) fail "--pdf: the remembered margin and insulations not on page 2" ;; esac
  # a design on a size of the designer's own calculates with the row it carries
  "${nodisplay[@]}" "$eisheet" --lang=en --pdf="$tmp/own.pdf" "$designs/user_size_30.eisheet" 2>"$tmp/err" ||
    fail "--pdf of a user size: exit $?: $(cat "$tmp/err")"
  case "$(pdftotext -f 2 -l 2 -enc UTF-8 "$tmp/own.pdf" - | tr -d ' \n')" in
    *"Windingbuild-up"*"P1:"*) ;; *) fail "--pdf of a user size: no build-up on page 2" ;; esac
fi

# --pdf never writes over the design it reads, nor over a file that is not a PDF: status 2, the
# file as it was. The space form "--pdf a.eisheet b.eisheet" takes a.eisheet as the PDF.
mkdir -p "$tmp/guard" && cd "$tmp/guard" || exit 1
cp "$designs/worked_35.eisheet" a.eisheet && cp "$designs/no_fit.eisheet" b.eisheet
ln -s a.eisheet design-link.pdf && ln a.eisheet design-hard.pdf && printf 'notes\n' >notes.pdf
sums=$(cksum a.eisheet b.eisheet notes.pdf)
# name | stderr pattern | arguments...
refused() {
  local name="$1" err="$2"
  shift 2
  check "pdf refused: $name" 2 '' "$err" "$@"
  [ "$(cksum a.eisheet b.eisheet notes.pdf)" = "$sums" ] || fail "pdf refused: $name: a file was changed"
}
refused "the design itself"      'would overwrite the design file "a\.eisheet" it reads' --pdf=a.eisheet a.eisheet
refused "the design by a symlink" 'would overwrite the design file "a\.eisheet"'        --pdf=design-link.pdf a.eisheet
refused "the design by a hard link" 'would overwrite the design file "a\.eisheet"'      --pdf=design-hard.pdf a.eisheet
refused "the space form"         'PDF named as a design file, "a\.eisheet".*--pdf=OUT\.pdf FILE' --pdf a.eisheet b.eisheet
refused "a new design's name"    'PDF named as a design file, "new\.eisheet"'            --pdf=new.eisheet a.eisheet
refused "a file not a PDF"       'would overwrite "notes\.pdf", which is not a PDF'      --pdf=notes.pdf a.eisheet
[ ! -e new.eisheet ] || fail "pdf refused: new.eisheet was written"
# an earlier PDF and an empty file are written over; the space form with a PDF's name works
: >empty.pdf && check "pdf over an empty file" 0 '' '' --pdf=empty.pdf a.eisheet
check "pdf over a PDF"           0 '' ''  --pdf=empty.pdf b.eisheet
check "pdf, the space form"      0 '' ''  --pdf spaced.pdf a.eisheet
for pdf in empty.pdf spaced.pdf; do [ "$(head -c 5 "$pdf")" = "%PDF-" ] || fail "pdf: $pdf is no PDF"; done
cd - >/dev/null || exit 1

# --pdf=- writes the PDF to stdout, to be piped; a failed write there is an error with a message
"${nodisplay[@]}" "$eisheet" --pdf=- "$designs/worked_35.eisheet" 2>"$tmp/err" >"$tmp/piped.pdf" ||
  fail "--pdf=-: exit $?: $(cat "$tmp/err")"
[ ! -s "$tmp/err" ] || fail "--pdf=-: stderr: $(cat "$tmp/err")"
[ "$(head -c 5 "$tmp/piped.pdf")" = "%PDF-" ] || fail "--pdf=-: no PDF on stdout"
[ ! -e ./- ] || fail "--pdf=-: a file named - was written"
if command -v pdfinfo >/dev/null; then
  "${nodisplay[@]}" "$eisheet" --pdf=- "$designs/worked_35.eisheet" 2>/dev/null | pdfinfo - >"$tmp/info" 2>&1
  grep -qE '^Pages: +2$' "$tmp/info" || fail "--pdf=- through a pipe: $(cat "$tmp/info")"
fi
"${nodisplay[@]}" "$eisheet" --pdf=- "$designs/worked_35.eisheet" >/dev/full 2>"$tmp/err"
status=$?
[ "$status" -eq 1 ] || fail "--pdf=- onto /dev/full: exit $status"
grep -qE '^eisheet: --pdf: 标准输出：无法写入：' "$tmp/err" || fail "--pdf=- onto /dev/full: $(cat "$tmp/err")"
"${nodisplay[@]}" "$eisheet" --lang=en --pdf=- "$designs/worked_35.eisheet" >/dev/full 2>"$tmp/err"
grep -qE '^eisheet: --pdf: standard output: cannot be written: ' "$tmp/err" || fail "--pdf=-, English: $(cat "$tmp/err")"
# a reader that has gone, SIGPIPE ignored: the write fails and the run ends with 1
(trap '' PIPE; "${nodisplay[@]}" "$eisheet" --pdf=- "$designs/worked_35.eisheet" 2>"$tmp/err" | head -c 1 >/dev/null
 exit "${PIPESTATUS[0]}")
status=$?
[ "$status" -eq 1 ] || fail "--pdf=- to a closed pipe: exit $status"
grep -q '标准输出' "$tmp/err" || fail "--pdf=- to a closed pipe: $(cat "$tmp/err")"

# --pdf's build-up settings as options, each one not given as the window's dialog last left it
if command -v pdftotext >/dev/null; then
  mkdir -p "$tmp/remembered/eisheet"
  printf '[buildUp]\nmargin=0.5\nlayerInsulation=0.02\nwindingInsulation=0.1\n' >"$tmp/remembered/eisheet/eisheet.conf"
  conf_before=$(cksum <"$tmp/remembered/eisheet/eisheet.conf")
  # config | expected on page 2 | options...
  while IFS='|' read -r config expected options; do
    # shellcheck disable=SC2086
    XDG_CONFIG_HOME="$tmp/$config" "${nodisplay[@]}" "$eisheet" --pdf="$tmp/options.pdf" $options \
      "$designs/worked_35.eisheet" 2>"$tmp/err" || fail "--pdf $options: exit $?: $(cat "$tmp/err")"
    case "$(pdftotext -f 2 -l 2 -enc UTF-8 "$tmp/options.pdf" - | tr -d ' \n')" in
      *"$expected"*) ;; *) fail "--pdf $options ($config): \"$expected\" not on page 2" ;; esac
  done <<'CASES'
none|端空1mm，层间绝缘0.03mm，绕组间绝缘0.1mm
none|端空0.5mm，层间绝缘0.02mm，绕组间绝缘0.1mm|--margin=0.5 --layer-insulation=0.02 --winding-insulation=0.1
none|P1：3773匝，56层，每层68匝|--margin=0.5 --layer-insulation=0.02 --winding-insulation=0.1
remembered|端空0.5mm，层间绝缘0.02mm，绕组间绝缘0.1mm|
remembered|端空0mm，层间绝缘0mm，绕组间绝缘0mm|--margin=0 --layer-insulation=0 --winding-insulation=0
remembered|端空1.5mm，层间绝缘0.02mm，绕组间绝缘0.1mm|--margin 1.5
remembered|端空0.5mm，层间绝缘0.05mm，绕组间绝缘0mm|--layer-insulation=0.05 --winding-insulation=0
CASES
  [ "$(cksum <"$tmp/remembered/eisheet/eisheet.conf")" = "$conf_before" ] || fail "--pdf --margin changed the remembered settings"
fi
# bad values are usage errors, worded as the batch words them
for bad in -1 abc '' 1,5; do
  check "pdf --margin=$bad" 2 '' "^eisheet: --margin needs a number >= 0 \\(mm\\), got \"$bad\"" \
    --pdf="$tmp/bad.pdf" --margin="$bad" "$designs/worked_35.eisheet"
done
check "pdf --winding-insulation=x" 2 '' '--winding-insulation needs a number >= 0 \(mm\), got "x"' \
  --pdf="$tmp/bad.pdf" --winding-insulation=x "$designs/worked_35.eisheet"
[ ! -e "$tmp/bad.pdf" ] || fail "pdf with a bad option: a PDF was written"
check "margin without pdf"  2 '' '--margin goes with --pdf'  --margin=1 "$designs/worked_35.eisheet"
check "margin before batch" 2 '' '--batch takes its steps alone' --margin=1 --batch calculate

# Run without XDG_RUNTIME_DIR (root on a console, a container), --pdf and the window say nothing;
# a runtime folder that is wrong is still reported. TMPDIR is where Qt then makes its own.
mkdir -p "$tmp/tmpdir"
TMPDIR="$tmp/tmpdir" env -u XDG_RUNTIME_DIR "${nodisplay[@]}" "$eisheet" --pdf="$tmp/quiet.pdf" \
  "$designs/worked_35.eisheet" >"$tmp/out" 2>"$tmp/err" || fail "--pdf without XDG_RUNTIME_DIR: exit $?"
[ ! -s "$tmp/err" ] || fail "--pdf without XDG_RUNTIME_DIR: stderr: $(cat "$tmp/err")"
TMPDIR="$tmp/tmpdir" env -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$eisheet" \
  --quit-after-show "$designs/worked_35.eisheet" >"$tmp/out" 2>"$tmp/err" || fail "window without XDG_RUNTIME_DIR: exit $?"
# (the offscreen platform's own notice is the test's, not the program's)
grep -v '^This plugin does not support propagateSizeHints()$' "$tmp/err" >"$tmp/err-window"
[ ! -s "$tmp/err-window" ] || fail "window without XDG_RUNTIME_DIR: stderr: $(cat "$tmp/err-window")"
chmod 755 "$tmp/tmpdir/runtime-$(id -un)" || fail "no runtime folder made in TMPDIR"
TMPDIR="$tmp/tmpdir" env -u XDG_RUNTIME_DIR "${nodisplay[@]}" "$eisheet" --pdf="$tmp/quiet.pdf" \
  "$designs/worked_35.eisheet" >"$tmp/out" 2>"$tmp/err" || fail "--pdf with a wrong runtime folder: exit $?"
grep -q 'wrong permissions on runtime directory' "$tmp/err" || fail "--pdf: a wrong runtime folder not reported"

# --lang=en changes only the printed data lines' fixed texts and the date (txtRO too); without
# it the batch is Chinese under any locale, and the JSON keeps its control names and kinds.
steps=(--load="$designs/worked_35.eisheet" opt12 calculate)
"$eisheet" --lang=en --batch "${steps[@]}" >"$tmp/en.json" || fail "--lang=en batch: exit $?"
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$eisheet" --batch "${steps[@]}" >"$tmp/zh.json" || fail "batch: exit $?"
"$eisheet" --lang=zh --batch "${steps[@]}" >"$tmp/zh-given.json" || fail "--lang=zh batch: exit $?"
cmp -s "$tmp/zh.json" "$tmp/zh-given.json" || fail "batch: Chinese without --lang differs from --lang=zh"
python3 - "$tmp/en.json" "$tmp/zh.json" <<'PY' || fail "--lang=en batch: see above"
import json, re, sys
en, zh = (json.load(open(f, encoding="utf-8")) for f in sys.argv[1:])
cjk = re.compile("[\u2e80-\u9fff\uff00-\uffef]")
problems = []
if any(cjk.search(line) for line in en["printed"]): problems.append("Chinese in the English lines")
if not re.fullmatch(r"\w+day, \w+ \d+, \d{4}", en["printed"][0]): problems.append("no English date: " + en["printed"][0])
if en["fields"]["txtRO"] != en["printed"][0]: problems.append("txtRO is not the English date")
if not any("Flux density" in line for line in en["printed"]): problems.append("no English fixed text")
if not any("负载磁通密度" in line for line in zh["printed"]): problems.append("no Chinese fixed text")
if len(en["printed"]) != len(zh["printed"]): problems.append("not the same lines")
for key in ("options", "drawn", "error"):
    if en[key] != zh[key]: problems.append(key + " differ")
if {k: v for k, v in en["fields"].items() if k != "txtRO"} != {k: v for k, v in zh["fields"].items() if k != "txtRO"}:
    problems.append("fields differ")
for p in problems: print("FAIL:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
exit $((failures > 0))
