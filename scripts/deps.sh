#!/usr/bin/env bash
# Installs with apt-get whatever the build, the program and its tests need and is missing.
# Works as root or through sudo, and without a terminal.
set -euo pipefail

packages=(
  cmake make g++ pkg-config      # the build
  qt6-base-dev                   # Qt 6 Widgets and Qt Test
  qt6-tools-dev qt6-l10n-tools   # the catalogs: Qt6LinguistTools for CMake, lupdate and lrelease
  qt6-translations-l10n          # Qt's own catalogs (context menus, message box buttons)
  locales                        # the Russian and English locales the language tests run in
  libxcb1-dev                    # the start-up check connects to the X display as Qt's xcb does
  libgtest-dev                   # the toolkit-free tests
  fonts-dejavu-extra             # DejaVu Sans Condensed, the stand-in for Tahoma
  xvfb xauth xclip xdotool       # real-window tests: X server, clipboard reader, key presses
  libbenchmark-dev               # bench/: the engine benchmark (Google Benchmark)
  libxcb-damage0-dev libxcb-xtest0-dev  # bench/: the start-up probe (DAMAGE events, key press)
  clang-format
  clang libclang-rt-dev          # the sanitizer build and the fuzz target (libFuzzer)
  fpc                            # the Pascal tests: Free Pascal runs each program beside the tracer
  desktop-file-utils appstream   # checking the menu entry and the AppStream metainfo
  dpkg-dev file                  # cpack -G DEB: dpkg-shlibdeps finds the shared-library packages
  help2man gzip                  # the manual page, from --help; it and changelog.gz compressed
  rpm cpio                       # cpack -G RPM (rpmbuild); rpm2cpio and cpio unpack it in tests
  lintian rpmlint                # what Debian and RPM distributions check in their packages
  devscripts                     # hardening-check
  man-db                         # man -l renders the manual page in its test
  at-spi2-core dbus python3-pyatspi  # the screen-reader test: AT-SPI bus, D-Bus session, a client
  dbus-x11                       # the no-bus test: dbus-launch, which libdbus would autolaunch
  weston qt6-wayland             # the Wayland test: a real compositor and Qt's Wayland plugin
  libglib2.0-bin dconf-service dconf-gsettings-backend  # the desktop's screen-reader switch
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng  # the real screen reader's test,
  pulseaudio pulseaudio-utils    # speaking in real time into a null sink
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
fi

# The locales the program is tried in, besides C: generated once.
wanted=()
for l in ru_RU en_US; do
  locale -a 2>/dev/null | grep -qix "$l.utf-\?8" || wanted+=("$l")
done
if [ ${#wanted[@]} -gt 0 ]; then
  for l in "${wanted[@]}"; do
    "${as_root[@]}" sed -i "s/^# *\($l.UTF-8 UTF-8\)/\1/" /etc/locale.gen
  done
  "${as_root[@]}" locale-gen >/dev/null
fi
