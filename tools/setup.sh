#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail

packages=(g++ clang libclang-rt-14-dev cmake ninja-build qt6-base-dev qt6-translations-l10n fonts-liberation2
          libxkbcommon-dev libjpeg62-turbo-dev libmpfr-dev libgmp-dev locales desktop-file-utils appstream dpkg-dev file lintian
          xvfb dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
          poppler-utils)
# node and npm run KaTeX for the tests; a node from elsewhere brings its own npm.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
