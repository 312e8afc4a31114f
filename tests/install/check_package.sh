#!/usr/bin/env bash
# Makes the Debian package of a build tree with CPack and checks it as Debian would: its control
# fields and contents, lintian without an error or a warning, no maintainer scripts, and an
# install and removal by dpkg (into a private root) that leaves no trace in dpkg's database.
# A build with the Python module makes python3-eisheet in the same run, checked the same way and
# imported, once installed, by Debian's python3 from where it looks for its packages.
# Everything happens in a temporary folder.
# Usage: check_package.sh BUILD_DIR VERSION
set -u
build=$(cd "$1" && pwd) || exit 2
version=$2
app_id=org.eisheet.EiSheet

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
mkdir -p "$HOME"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
for tool in dpkg-shlibdeps:dpkg-dev dpkg-deb:dpkg dpkg:dpkg lintian:lintian file:file cpack:cmake; do
  command -v "${tool%%:*}" >/dev/null ||
    { echo "FAIL: ${tool%%:*} is missing (Debian package ${tool#*:}; scripts/install-deps.sh test)" >&2; exit 1; }
done

arch=$(dpkg --print-architecture)
deb=$work/package/eisheet_${version}_$arch.deb
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB failed" >&2
  exit 1
fi
[ -f "$deb" ] || { echo "FAIL: cpack made no ${deb##*/}: $(ls "$work/package")" >&2; exit 1; }
python_deb=
if grep -qx 'EISHEET_PYTHON:BOOL=ON' "$build/CMakeCache.txt"; then
  python_deb=$work/package/python3-eisheet_${version}_$arch.deb
  [ -f "$python_deb" ] || { echo "FAIL: cpack made no ${python_deb##*/}: $(ls "$work/package")" >&2; exit 1; }
fi

# --- Control fields ---
dpkg-deb -I "$deb" >/dev/null || fail "dpkg-deb -I cannot read ${deb##*/}"
depends=$(dpkg-deb -f "$deb" Depends)
# the window's and the printing's libraries come from the modules alone
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6charts6 libcups2 fonts-arphic-ukai fonts-wqy-microhei fonts-liberation fonts-dejavu-core; do
  [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "package does not depend on $dep: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version: $(dpkg-deb -f "$deb" Version)"
for field in Maintainer Description Section; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "package has no $field"
done
description=$(dpkg-deb -f "$deb" Description)
grep -q "Chinese and English" <<<"$description" || fail "the description does not tell the window's languages: $description"

# --- Contents: under /usr, the modules in a folder of their own, the documents Debian wants ---
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
outside=$(grep -v '^\./usr/' <<<"$contents")
[ -z "$outside" ] || fail "package files outside /usr: $outside"
modules=$(grep -E '/libeisheet-[a-z]+\.so$' <<<"$contents" | sort | tr '\n' ' ')
case "$modules" in
  ./usr/lib/*/eisheet/libeisheet-adviser.so\ ./usr/lib/*/eisheet/libeisheet-print.so\ ./usr/lib/*/eisheet/libeisheet-window.so\ ) ;;
  *) fail "the modules are not all three in a folder of their own below /usr/lib/*/: '$modules'" ;;
esac
for file in bin/eisheet share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
            share/mime/packages/$app_id.xml share/man/man1/eisheet.1.gz share/doc/eisheet/copyright \
            share/doc/eisheet/changelog.gz share/icons/hicolor/16x16/apps/$app_id.png \
            share/icons/hicolor/scalable/apps/$app_id.svg; do
  grep -qxF "./usr/$file" <<<"$contents" || fail "package lacks /usr/$file"
done
mkdir -p "$work/tree" && dpkg-deb -x "$deb" "$work/tree"
first=$(zcat "$work/tree/usr/share/doc/eisheet/changelog.gz" | head -1)
[[ "$first" == "eisheet ($version) "* ]] || fail "the changelog's newest entry is not of version $version: $first"

# --- The Python module's package: the module and its stub where Debian's python3 looks, no Qt ---
if [ -n "$python_deb" ]; then
  [ "$(dpkg-deb -f "$python_deb" Version)" = "$version" ] || fail "python3-eisheet's version: $(dpkg-deb -f "$python_deb" Version)"
  [ "$(dpkg-deb -f "$python_deb" Section)" = python ] || fail "python3-eisheet is not in the section python"
  python_depends=$(dpkg-deb -f "$python_deb" Depends)
  [[ ", $python_depends," == *", python3 (>= 3."* ]] || fail "python3-eisheet does not depend on python3: $python_depends"
  [[ "$python_depends" != *qt* && "$python_depends" != *eisheet* ]] ||
    fail "python3-eisheet depends on Qt or the program: $python_depends"
  python_contents=$(dpkg-deb -c "$python_deb" | awk '{print $6}')
  grep -qE '^\./usr/lib/python3/dist-packages/eisheet\.cpython-[0-9]+-[^/]*\.so$' <<<"$python_contents" ||
    fail "python3-eisheet has no module in /usr/lib/python3/dist-packages: $python_contents"
  for file in lib/python3/dist-packages/eisheet.pyi share/doc/python3-eisheet/copyright share/doc/python3-eisheet/changelog.gz; do
    grep -qxF "./usr/$file" <<<"$python_contents" || fail "python3-eisheet lacks /usr/$file"
  done
  outside=$(grep -vE '^\./usr/(lib/python3/|share/doc/python3-eisheet/|$|lib/$|share/$|share/doc/$)' <<<"$python_contents")
  [ -z "$outside" ] || fail "python3-eisheet has files elsewhere: $outside"
  if grep -q 'dist-packages/eisheet' <<<"$contents"; then fail "the package eisheet carries the Python module too"; fi
fi

# --- No maintainer scripts: dpkg's triggers refresh the caches, nothing needs ldconfig ---
for package in "$deb" $python_deb; do
  rm -rf "$work/control" && dpkg-deb -e "$package" "$work/control"
  scripts=$(cd "$work/control" && ls | grep -vxE 'control|md5sums')
  [ -z "$scripts" ] || fail "${package##*/} has maintainer scripts: $(tr '\n' ' ' <<<"$scripts")"
done

# --- lintian: every tag shown, any error or warning fails ---
lintian --display-info --pedantic --tag-display-limit 0 --fail-on error,warning "$deb" $python_deb >"$work/lintian.log" 2>&1
status=$?
grep -E '^[EWIP]: ' "$work/lintian.log" >&2
problems=$(grep -E '^[EW]: ' "$work/lintian.log")
[ "$status" -eq 0 ] && [ -z "$problems" ] || fail "lintian: exit $status: ${problems:-$(cat "$work/lintian.log")}"

# --- dpkg installs and removes it without a trace (a private root: the system is not touched) ---
root=$work/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
in_root() { dpkg --root="$root" --force-depends "$@" >>"$work/dpkg.log" 2>&1; }
if ! in_root -i "$deb"; then
  fail "dpkg -i failed: $(cat "$work/dpkg.log")"
else
  status=$(dpkg-query --root="$root" -W -f='${db:Status-Abbrev}' eisheet 2>&1)
  [ "$status" = "ii " ] || fail "after dpkg -i the package is in state '$status', not 'ii'"
  in_root -r eisheet || fail "dpkg -r failed: $(cat "$work/dpkg.log")"
  status=$(dpkg-query --root="$root" -W -f='${db:Status-Abbrev}' eisheet 2>/dev/null)
  [ -z "$status" ] || fail "after dpkg -r dpkg still knows the package, in state '$status' (rc: not purged)"
  left=$(cd "$root" && find . -path ./var -prune -o ! -name . -print)
  [ -z "$left" ] || fail "after dpkg -r these are left: $left"
fi
if [ -n "$python_deb" ]; then
  if ! in_root -i "$python_deb"; then
    fail "dpkg -i python3-eisheet failed: $(cat "$work/dpkg.log")"
  else
    # Debian's python3 looks in /usr/lib/python3/dist-packages: the installed module is imported
    # from that folder of the private root, and calculates.
    /usr/bin/python3 -c 'import sys; sys.exit("/usr/lib/python3/dist-packages" not in sys.path)' ||
      fail "Debian's python3 does not look in /usr/lib/python3/dist-packages"
    answer=$(cd "$work" && PYTHONPATH=$root/usr/lib/python3/dist-packages /usr/bin/python3 -c \
      'import eisheet; print(eisheet.__file__, eisheet.batch(["cboEI=35", "calculate"])["fields"]["txtW1"])' 2>&1)
    [[ "$answer" == "$root/usr/lib/python3/dist-packages/eisheet.cpython-"*".so "[1-9]* ]] ||
      fail "the installed module does not import and calculate: $answer"
    in_root -r python3-eisheet || fail "dpkg -r python3-eisheet failed: $(cat "$work/dpkg.log")"
    left=$(cd "$root" && find . -path ./var -prune -o ! -name . -print)
    [ -z "$left" ] || fail "after dpkg -r python3-eisheet these are left: $left"
  fi
fi

[ "$failures" -eq 0 ] && echo "Debian package: all checks passed"
exit $((failures > 0))
