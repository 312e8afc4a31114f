#!/usr/bin/env bash
# Installs a build tree into a temporary prefix and checks it as a desktop would: every file in
# place, the desktop entry, AppStream metainfo, MIME package and manual page through their own
# validators, design files recognised by name and by content. Everything happens in a temporary
# folder. The Debian package is check_package.sh's.
# Usage: check_install.sh BUILD_DIR VERSION
set -u
build=$(cd "$1" && pwd) || exit 2
version=$2
app_id=org.eisheet.EiSheet
design_type=application/x-eisheet-design

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
# No tool below may read or write the user's own settings, caches or data.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
export XDG_DATA_HOME=$work/home/.local/share XDG_DATA_DIRS=$work/none GIO_USE_VFS=local
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream \
            update-mime-database:shared-mime-info gio:libglib2.0-bin man:man-db lexgrog:man-db \
            groff:groff-base file:file; do
  command -v "${tool%%:*}" >/dev/null ||
    { echo "FAIL: ${tool%%:*} is missing (Debian package ${tool#*:}; scripts/install-deps.sh test)" >&2; exit 1; }
done

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  fail "cmake --install failed"
  exit 1
fi

# --- Every file in place ---
share=$prefix/share
icons=$share/icons/hicolor
expected=(
  "$share/applications/$app_id.desktop"
  "$share/metainfo/$app_id.metainfo.xml"
  "$share/mime/packages/$app_id.xml"
  "$share/man/man1/eisheet.1.gz"
  "$share/doc/eisheet/copyright"
  "$share/doc/eisheet/changelog.gz"
  "$icons/scalable/apps/$app_id.svg"
  "$icons/scalable/mimetypes/application-x-eisheet-design.svg"
)
for file in "${expected[@]}"; do [ -s "$file" ] || fail "not installed: ${file#"$prefix"/}"; done
for size in 16 24 32 48 64 128 256; do
  for icon in "apps/$app_id.png" "mimetypes/application-x-eisheet-design.png"; do
    png=$icons/${size}x${size}/$icon
    if [ ! -f "$png" ]; then
      fail "not installed: ${png#"$prefix"/}"
    elif ! file -b "$png" | grep -q "^PNG image data, $size x $size,"; then
      fail "${png#"$prefix"/} is not a $size x $size PNG: $(file -b "$png")"
    fi
  done
done

# --- The installed program runs ---
exe=$prefix/bin/eisheet
if [ ! -x "$exe" ]; then
  fail "not installed: bin/eisheet"
else
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --help 2>&1) || fail "bin/eisheet --help: exit $?"
  grep -q -- '--batch' <<<"$help" || fail "bin/eisheet --help does not tell --batch"
  # The version must agree with the package once the program tells it.
  if grep -q -- '--version' <<<"$help"; then
    said=$("$exe" --version 2>&1)
    [ "$said" = "eisheet $version" ] || fail "bin/eisheet --version says '$said', not 'eisheet $version'"
  fi
  env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --batch opt12 2>&1 | grep -q '"fields"' ||
    fail "bin/eisheet --batch opt12 writes no sheet"
fi

# --- The modules, where bin/eisheet finds them: the window for the window mode, printing on demand ---
modules=$(find "$prefix" -name 'libeisheet-*.so' -printf '%P\n' | sort | tr '\n' ' ')
case "$modules" in
  lib*/eisheet/libeisheet-adviser.so\ lib*/eisheet/libeisheet-print.so\ lib*/eisheet/libeisheet-window.so\ ) ;;
  *) fail "the modules are not all three in the module folder (lib/.../eisheet): '$modules'" ;;
esac
if [ -x "$exe" ]; then
  got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --batch calculate 2>&1)
  [ "$got" = "$("$build/eisheet" --batch calculate 2>&1)" ] ||
    fail "bin/eisheet --batch calculate differs from the build tree's: $got"
  out=$(QT_QPA_PLATFORM=offscreen timeout 60 "$exe" --quit-after-show 2>&1) ||
    fail "bin/eisheet opens no window (the installed module): exit $?: $out"
  grep -q "module" <<<"$out" && fail "bin/eisheet: $out"
fi

# --- Desktop entry ---
desktop=$share/applications/$app_id.desktop
if [ -f "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: exit $?"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  for line in "Exec=eisheet %f" "Icon=$app_id" "MimeType=$design_type;" "Terminal=false"; do
    grep -qxF "$line" "$desktop" || fail "desktop entry lacks '$line'"
  done
  categories=$(sed -n 's/^Categories=//p' "$desktop")
  for category in Engineering Electronics; do
    [[ ";$categories" == *";$category;"* ]] || fail "desktop entry is not in category $category"
  done
fi

# --- AppStream metainfo, alone and together with the desktop entry it launches ---
metainfo=$share/metainfo/$app_id.metainfo.xml
if [ -f "$metainfo" ]; then
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1)
  status=$?
  problems=$(grep -E '^ *[EW]: ' <<<"$out")
  [ "$status" -eq 0 ] && [ -z "$problems" ] || fail "appstreamcli validate: exit $status: ${problems:-$out}"
  out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1)
  status=$?
  [ "$status" -eq 0 ] || { echo "$out" >&2; fail "appstreamcli validate-tree: exit $status"; }
  # What software centres need and the validator lets pass.
  for element in '<content_rating type="oars-1.1"' "<launchable type=\"desktop-id\">$app_id.desktop<" \
                 '<binary>eisheet<' "<mediatype>$design_type<"; do
    grep -qF "$element" "$metainfo" || fail "metainfo lacks $element"
  done
  tr -s ' \n' ' ' <"$metainfo" | grep -q "in Chinese and English" ||
    fail "metainfo: the description does not tell the window's languages"
  newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
  [ "$newest" = "$version" ] || fail "metainfo: newest release is '$newest', the project is $version"
fi

# --- Manual page: no groff warnings, found by name, NAME section readable ---
manpage=$share/man/man1/eisheet.1.gz
if [ -f "$manpage" ]; then
  out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$manpage" 2>&1 >/dev/null)
  [ -z "$out" ] || fail "man page warnings: $out"
  lexgrog "$manpage" | grep -q 'eisheet - ' || fail "lexgrog finds no NAME section: $(lexgrog "$manpage")"
  [ "$(MANPATH=$share/man man -w eisheet 2>/dev/null)" = "$manpage" ] || fail "man -w eisheet does not find the page"
  zcat "$manpage" | grep -q "^\.TH EISHEET 1 .*\"eisheet $version\"" || fail "man page .TH is not of version $version"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manpage" 2>/dev/null)
  for word in --lang= --batch --pdf= --help --version --fields --answer=TEXT calculate clear --load= --save= advise \
              "EXIT STATUS" ENVIRONMENT FILES EXAMPLES CONTROLS; do
    grep -qF -- "$word" <<<"$text" || fail "man page does not tell $word"
  done
  zcat "$manpage" | tr -s ' \n' ' ' | grep -qF "in Chinese and English" || fail "man page does not tell the window's languages"
fi

# --- MIME type: the database builds, design files are recognised by name and by content ---
if [ -f "$share/mime/packages/$app_id.xml" ]; then
  # The standard types first, alone, so that the system's own database, or an installed
  # eisheet, cannot answer for the prefix.
  base=$work/base
  mkdir -p "$base/mime/packages"
  cp /usr/share/mime/packages/freedesktop.org.xml "$base/mime/packages/"
  with_prefix_types() { XDG_DATA_HOME=$share XDG_DATA_DIRS=$base "$@"; }
  with_prefix_types update-mime-database "$base/mime" || fail "update-mime-database of the standard types"
  out=$(with_prefix_types update-mime-database "$share/mime" 2>&1) || fail "update-mime-database: exit $?"
  [ -z "$out" ] || fail "update-mime-database: $out"
  [ -f "$share/mime/${design_type}.xml" ] || fail "update-mime-database made no $design_type"
  mime_of() { with_prefix_types gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
  samples=$work/samples
  mkdir -p "$samples"
  printf '{\n  "format": "eisheet design",\n  "version": 1,\n  "fields": {"cboEI": "35"},\n  "options": {},\n  "drawn": []\n}\n' \
    >"$samples/mains12.eisheet"
  cp "$samples/mains12.eisheet" "$samples/mains12"
  printf '{\n  "format": "something else",\n  "version": 1\n}\n' >"$samples/other"
  got=$(mime_of "$samples/mains12.eisheet")
  [ "$got" = "$design_type" ] || fail "mains12.eisheet (by name): recognised as '$got', not $design_type"
  got=$(mime_of "$samples/mains12")
  [ "$got" = "$design_type" ] || fail "mains12 (by content): recognised as '$got', not $design_type"
  got=$(mime_of "$samples/other")
  [ "$got" != "$design_type" ] || fail "other JSON without the design format: recognised as $design_type"
fi

[ "$failures" -eq 0 ] && echo "install tree: all checks passed"
exit $((failures > 0))
