#!/usr/bin/env bash
# Installs on Debian 12 or 13 whatever of the build and test tools is missing: directly as root,
# through sudo for any other user. Nothing else needs root.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-webengine-dev qt6-multimedia-dev
  libsqlite3-dev sqlite3
  fonts-noto-cjk
  xdg-utils
  xvfb xauth x11-utils imagemagick xdotool libx11-dev
  python3-pil
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "tools/setup.sh: installing ${missing[*]} needs root, and sudo is not installed:" \
      "run this as root once, or install sudo" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing${as_root:+ through sudo}: ${missing[*]}"
if ! "${as_root[@]}" apt-get update -qq ||
  ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "tools/setup.sh: could not install ${missing[*]}: run this as root, or as a user who may" \
    "use sudo" >&2
  exit 1
fi
