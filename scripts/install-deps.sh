#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the suite needs.
set -euo pipefail

packages=(
  build-essential cmake clang-format pkg-config
  qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n libqt6svg6 qt6-image-formats-plugins
  libsdl2-dev libsndfile1-dev libmpg123-dev libpulse-dev pulseaudio
  libespeak-ng-dev espeak-ng
  fonts-liberation2 fonts-ecolier-court fonts-dejavu-core fonts-noto-color-emoji
  xvfb xdotool imagemagick poppler-utils lame sox xdg-utils valgrind
  clang libclang-rt-14-dev lld
  desktop-file-utils appstream lintian dpkg-dev fakeroot file man-db
  cups cups-client cups-bsd printer-driver-cups-pdf
  samba smbnetfs
  hyphen-fr libhyphen-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
