#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Installs what building, running and testing need, from Debian's packages,
# when anything is missing. Safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config git clang-format
  qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fontconfig libfontconfig-dev
  clang-14 libclang-rt-14-dev
  g++-mingw-w64-x86-64 wine wine64 xvfb xauth
  fonts-wine libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1
  dbus at-spi2-core python3-pyatspi
  weston qt6-wayland x11-utils
  libxdamage-dev
  # the command's manual page and completion, the Debian package and its check
  help2man bash-completion dpkg-dev fakeroot file lintian
  # the check that the demo's hand-kept manual page reads without warnings
  groff-base
  # the licence check (every file names its licence)
  reuse
  # the ABI check of the shared libraries
  abigail-tools
  # the API reference from the installed headers
  doxygen
)
# The demo (built without its tests) needs far less than the tests; the
# README's pictures also need GoogleTest, since the demo window is drawn by
# its widget test. Qt's Linguist tools build the component's catalogues (the
# CMake functions come with qt6-tools-dev), and Qt's own catalogues translate
# the common buttons and the command's option parser.
demo_packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation fontconfig libfontconfig-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
case "${1:-}" in
--demo) packages=("${demo_packages[@]}") ;;
--screenshots) packages=("${demo_packages[@]}" qt6-base-private-dev libgtest-dev libgmock-dev) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
