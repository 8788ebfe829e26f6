#!/usr/bin/env bash
# usage: package_has_the_desktop_files.sh PACKAGE_DIR ICON_SIZE...
# Checks that the Debian package built into PACKAGE_DIR holds both programs,
# numerilo-calc's PDF module, the desktop entry, the AppStream record, every
# icon size, the copyright, the changelog and the manual pages in both
# languages, and that it depends on the libraries the program links, on the
# Qt Russian catalogue and on the font the formulas are set in.
set -euo pipefail
debs=("$1"/numerilo_*.deb)
shift
deb=${debs[0]}
app=org.numerilo.Numerilo

fail() {
  echo "$*" >&2
  exit 1
}

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expect() {
  grep -qx "$1" <<<"$contents" || fail "the package lacks $1"
}
expect ./usr/bin/numerilo
expect ./usr/bin/numerilo-calc
grep -q '^\./usr/lib/.*numerilo/numerilo-pdf\.so$' <<<"$contents" || fail "the package lacks numerilo-pdf.so"
expect "./usr/share/applications/$app.desktop"
expect "./usr/share/metainfo/$app.metainfo.xml"
expect "./usr/share/mime/packages/$app.xml"
expect ./usr/share/doc/numerilo/copyright
expect ./usr/share/doc/numerilo/changelog.gz
expect ./usr/share/man/man1/numerilo.1.gz
expect ./usr/share/man/ru/man1/numerilo.1.gz
expect ./usr/share/man/man1/numerilo-calc.1.gz
expect ./usr/share/man/ru/man1/numerilo-calc.1.gz
for size in "$@"; do
  expect "./usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
done

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libjpeg62-turbo libmpfr6 qt6-translations-l10n fonts-liberation2; do
  grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
