#!/usr/bin/env bash
# Installs with apt-get whatever the build, the program and its tests need and is missing.
# Works as root or through sudo, and without a terminal.
set -euo pipefail

packages=(
  cmake make g++ pkg-config      # the build
  qt6-base-dev                   # Qt 6 Widgets and Qt Test
  libgtest-dev                   # the toolkit-free tests
  fonts-dejavu-extra             # DejaVu Sans Condensed, the stand-in for Tahoma
  xvfb xauth xclip xdotool       # real-window tests: X server, clipboard reader, key presses
  libbenchmark-dev               # bench/: the engine benchmark (Google Benchmark)
  libxcb-damage0-dev libxcb-xtest0-dev  # bench/: the start-up probe (DAMAGE events, key press)
  clang-format
  clang libclang-rt-dev          # the fuzz target: clang with libFuzzer (-fsanitize=fuzzer)
  desktop-file-utils appstream   # checking the menu entry and the AppStream metainfo
  dpkg-dev file                  # cpack -G DEB: dpkg-shlibdeps finds the shared-library packages
  at-spi2-core dbus python3-pyatspi  # the screen-reader test: AT-SPI bus, D-Bus session, a client
  libglib2.0-bin dconf-service dconf-gsettings-backend  # the desktop's screen-reader switch
  dbus-x11                       # what a program without a session bus must not start
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng  # the real screen reader's test,
  pulseaudio pulseaudio-utils    # speaking in real time into a null sink
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq "${missing[@]}"
