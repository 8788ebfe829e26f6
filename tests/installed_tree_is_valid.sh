#!/usr/bin/env bash
# usage: installed_tree_is_valid.sh BUILD_DIR ICON_SIZE...
# Installs the build into a scratch root and checks what a Linux desktop
# reads from it: the program, the desktop entry, the AppStream record and the
# icon at every size.
set -euo pipefail
build=$1
shift
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
share="$root/usr/share"
app=org.numerilo.Numerilo

fail() {
  echo "$*" >&2
  exit 1
}

[ -x "$root/usr/bin/numerilo" ] || fail "no program in usr/bin"

# desktop-file-validate exits 0 on some errors, so its output decides.
entry=$(desktop-file-validate "$share/applications/$app.desktop" 2>&1) || fail "$entry"
if grep -q 'error:' <<<"$entry"; then
  fail "$entry"
fi

appstreamcli validate --no-net "$share/metainfo/$app.metainfo.xml"

for size in "$@"; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" \
    || fail "$(file "$icon"): not a $size x $size RGBA picture"
done
