#!/usr/bin/env bash
# usage: installed_tree_is_valid.sh BUILD_DIR ICON_SIZE...
# Installs the build into a scratch root and checks what a Linux desktop
# reads from it: both programs, the desktop entry, the AppStream record, the
# notebook's file type, the icon at every size, and numerilo-calc drawing a
# PDF with the module it loads from where it was installed.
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
[ -x "$root/usr/bin/numerilo-calc" ] || fail "no numerilo-calc in usr/bin"

# desktop-file-validate exits 0 on some errors, so its output decides.
entry=$(desktop-file-validate "$share/applications/$app.desktop" 2>&1) || fail "$entry"
if grep -q 'error:' <<<"$entry"; then
  fail "$entry"
fi

appstreamcli validate --no-net "$share/metainfo/$app.metainfo.xml"

# The notebook's type, as shared-mime-info reads it, and the entry opening it.
mime="$share/mime/packages/$app.xml"
[ -f "$mime" ] || fail "no file type for notebooks"
grep -q '<glob pattern="\*.numerilo"/>' "$mime" || fail "$mime names no *.numerilo"
grep -qx 'MimeType=application/x-numerilo-notebook;' "$share/applications/$app.desktop" \
  || fail "the desktop entry opens no notebook"
if command -v update-mime-database >/dev/null; then
  cp -r "$share/mime" "$root/mime-check"
  update-mime-database "$root/mime-check" || fail "update-mime-database refuses $mime"
fi

for size in "$@"; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" \
    || fail "$(file "$icon"): not a $size x $size RGBA picture"
done

calc="$root/usr/bin/numerilo-calc"
printf 'SpryamougAct\t3\t4\n' | env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$calc" --batch - --notebook "$root/key.numerilo"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$calc" --export pdf "$root/key.numerilo" "$root/key.pdf"
[ "$(head -c 5 "$root/key.pdf")" = %PDF- ] || fail "the installed numerilo-calc draws no PDF"
