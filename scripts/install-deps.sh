#!/usr/bin/env bash
# Installs the Debian packages Orvane needs to build, run and test.
# Skips what is already installed; works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-tidy
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libqt6opengl6-dev libgl-dev
  libuemf-dev nettle-dev libicu-dev libjpeg62-turbo-dev libpng-dev
  fonts-ipafont-mincho fonts-ipafont-gothic fonts-dejavu-core fontconfig
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xclip xauth x11-utils libxcb1-dev imagemagick trayer xdotool
  scdoc man-db desktop-file-utils appstream shared-mime-info libglib2.0-bin
  dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
