#!/usr/bin/env bash
# The batch mode through the real executable: exit statuses, stdout and stderr.
set -u
eisheet="$1"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$eisheet" --batch opt12 2>/dev/null); status=$?  # no display needed
[ "$status" -eq 0 ] || fail "default sheet: exit $status"
python3 - "$out" <<'PY' || fail "default sheet: JSON"
import json, sys
j = json.loads(sys.argv[1])
assert j["fields"]["txtR1"] == "2821.317", j["fields"]["txtR1"]
assert j["fields"]["txtU21"] == "26.33"
assert j["drawn"] == ["能绕下"]
assert j["printed"][1] == "  负载磁通密度   B=1.9T"
assert j["printed"][0] == j["fields"]["txtRO"] != ""
assert j["error"] is None
PY
printf '%s' "$out" | grep -q '能绕下' || fail "Chinese must be written as characters"

out=$("$eisheet" --batch txtB=0 2>/dev/null); status=$?
[ "$status" -eq 1 ] || fail "stopped run: exit $status"
printf '%s' "$out" | grep -q '"division by zero"' || fail "stopped run: error kind"

# The date is the Chinese long date whatever the system's locale.
out=$(LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$eisheet" --batch 2>/dev/null)
python3 - "$out" "$(date +%Y年%-m月%-d日)" <<'PY' || fail "batch date under a German locale"
import json, re, sys
date = json.loads(sys.argv[1])["fields"]["txtRO"]
assert re.fullmatch(r"\d{4}年\d{1,2}月\d{1,2}日星期[一二三四五六日]", date), date
assert date.startswith(sys.argv[2]), (date, sys.argv[2])
PY

for bad in txtFoo=1 opt99 --answer=yes; do
  out=$("$eisheet" --batch "$bad" 2>/tmp/eisheet-cli-err.$$); status=$?
  [ "$status" -eq 2 ] || fail "$bad: exit $status"
  [ -z "$out" ] || fail "$bad: stdout not empty"
  [ -s /tmp/eisheet-cli-err.$$ ] || fail "$bad: no message on stderr"
done
rm -f /tmp/eisheet-cli-err.$$

# The designer's lamination table where the window keeps it (a data folder of the test's own).
data=$(mktemp -d)
mkdir -p "$data/eisheet/eisheet"
cp "$(dirname "$0")/laminations/ei30_ei40.json" "$data/eisheet/eisheet/laminations.json"
XDG_DATA_HOME="$data" "$eisheet" --batch cboEI=40 >/dev/null 2>&1 || fail "a size of the user's own table: exit $?"
XDG_DATA_HOME="$data" "$eisheet" --batch --laminations="$data/none.json" >/dev/null 2>&1; status=$?
[ "$status" -eq 2 ] || fail "--laminations of a missing file: exit $status"
rm -rf "$data"

# A raw NUL byte is never JSON: a design file or a lamination table with one is refused, naming
# its offset, however clean the JSON before it (nothing after it was read).
files=$(mktemp -d)
design="$(dirname "$0")/design_files/user_size_30.eisheet"
table="$(dirname "$0")/laminations/ei30_ei40.json"
{ cat "$design"; printf '\0 not json at all {{{'; } >"$files/nul.eisheet"
{ cat "$table"; printf '\0garbage[[['; } >"$files/nul.json"
at_design="a NUL byte at offset $(stat -c %s "$design")"
at_table="a NUL byte at offset $(stat -c %s "$table")"
out=$("$eisheet" --batch --load="$files/nul.eisheet" calculate 2>"$files/err"); status=$?
[ "$status" -eq 2 ] && [ -z "$out" ] || fail "--load of a design with a NUL: exit $status"
grep -q -- "^eisheet: --load: \"$files/nul.eisheet\": not JSON: $at_design\$" "$files/err" ||
  fail "--load of a design with a NUL: $(cat "$files/err")"
out=$("$eisheet" --batch --laminations="$files/nul.json" cboEI=30 2>"$files/err"); status=$?
[ "$status" -eq 2 ] && [ -z "$out" ] || fail "--laminations of a table with a NUL: exit $status"
grep -q -- "^eisheet: --laminations: \"$files/nul.json\": not JSON: $at_table\$" "$files/err" ||
  fail "--laminations of a table with a NUL: $(cat "$files/err")"
mkdir -p "$files/data/eisheet/eisheet"
cp "$files/nul.json" "$files/data/eisheet/eisheet/laminations.json"
XDG_DATA_HOME="$files/data" "$eisheet" --batch cboEI=40 >"$files/out" 2>"$files/err"; status=$?
[ "$status" -eq 1 ] || fail "the own table with a NUL is used: exit $status"
grep -q -- "^eisheet: the lamination table is not used: .*not JSON: $at_table\$" "$files/err" ||
  fail "the own table with a NUL: $(cat "$files/err")"

# A step's text that is not UTF-8 is a usage error, not a text turned into U+FFFD; a file name is
# the file system's bytes and is taken as it is.
for step in $'Text3=M\xfcller' $'--answer=1\xff' $'cbo\xc0\xafEI=35' $'Text4=\xed\xa0\x80'; do
  out=$("$eisheet" --batch "$step" calculate 2>"$files/err"); status=$?
  [ "$status" -eq 2 ] && [ -z "$out" ] || fail "$(printf %q "$step"): exit $status, stdout ${#out} bytes"
  grep -q -- '^eisheet: step ".*" is not UTF-8 (byte [0-9]*)' "$files/err" ||
    fail "$(printf %q "$step"): $(cat "$files/err")"
done
grep -qF 'step "Text4=\xed\xa0\x80" is not UTF-8 (byte 6)' <("$eisheet" --batch $'Text4=\xed\xa0\x80' 2>&1) ||
  fail "the step's bytes are not shown as escapes with the offset of the first bad one"
"$eisheet" --batch opt12 $'--save='"$files"$'/M\xfcller.eisheet' >/dev/null 2>"$files/err" ||
  fail "--save to a file name that is not UTF-8: exit $? $(cat "$files/err")"
"$eisheet" --batch $'--load='"$files"$'/M\xfcller.eisheet' calculate >/dev/null 2>"$files/err" ||
  fail "--load of a file name that is not UTF-8: exit $? $(cat "$files/err")"
rm -rf "$files"

"$eisheet" --help | grep -q -- '--batch' || fail "--help"
"$eisheet" --help | grep -q -- '--laminations=FILE' || fail "--help names --laminations"
"$eisheet" --help | grep -q -- '--steel=NAME' || fail "--help names --steel"
exit $((failures > 0))
