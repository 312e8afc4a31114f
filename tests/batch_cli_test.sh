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

"$eisheet" --help | grep -q -- '--batch' || fail "--help"
"$eisheet" --help | grep -q -- '--laminations=FILE' || fail "--help names --laminations"
"$eisheet" --help | grep -q -- '--steel=NAME' || fail "--help names --steel"
exit $((failures > 0))
