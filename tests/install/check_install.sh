#!/usr/bin/env bash
# check_install.sh install|deb BUILD_DIR APP_ID ICON_SIZE...
#
# install: `cmake --install BUILD_DIR --prefix <tmp>`, then checks the installed tree.
# deb:     `cpack -G DEB` from BUILD_DIR into <tmp>, then checks the package's file list, owners
#          and modes, its Depends line, and the unpacked tree.
# The tree must hold exactly the program, the menu entry, the metainfo and the icon at every
# size, all named by APP_ID and pointing at each other. CMAKE and CPACK may name the tools.
set -euo pipefail

mode=$1 build=$2 id=$3
shift 3
sizes=("$@")
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The files below the prefix, sorted.
expected_files() {
  {
    echo bin/bubble-trace
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    for side in "${sizes[@]}"; do
      echo "share/icons/hicolor/${side}x${side}/apps/$id.png"
    done
  } | LC_ALL=C sort
}

# ROOT is the prefix of the tree (…/usr for the package).
check_tree() {
  local root=$1
  local actual
  actual=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
  [ "$actual" = "$(expected_files)" ] ||
    fail "installed files differ:"$'\n'"$(diff <(expected_files) <(echo "$actual") || true)"

  [ -x "$root/bin/bubble-trace" ] || fail "bin/bubble-trace is not executable"
  file -b "$root/bin/bubble-trace" | grep -q '^ELF' || fail "bin/bubble-trace is not a program"

  local desktop=$root/share/applications/$id.desktop
  local metainfo=$root/share/metainfo/$id.metainfo.xml
  grep -qx 'Exec=bubble-trace' "$desktop" || fail "the desktop file does not start bubble-trace"
  grep -qx "Icon=$id" "$desktop" || fail "the desktop file names another icon"
  grep -qx 'Categories=Education;ComputerScience;' "$desktop" || fail "wrong menu categories"
  grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo has another id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo launches another desktop file"

  for side in "${sizes[@]}"; do
    local png=$root/share/icons/hicolor/${side}x${side}/apps/$id.png
    file -b "$png" | grep -q "^PNG image data, $side x $side, 8-bit/color RGBA" ||
      fail "the ${side}px icon is $(file -b "$png")"
  done

  # Finds the desktop file the metainfo launches, besides checking the metainfo itself.
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
}

case $mode in
install)
  "$cmake" --install "$build" --prefix "$tmp/root" >"$tmp/install.log" ||
    fail "cmake --install: $(cat "$tmp/install.log")"
  check_tree "$tmp/root"
  ;;
deb)
  (cd "$build" && "$cpack" -G DEB -B "$tmp/out") >"$tmp/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$tmp/cpack.log")"
  debs=("$tmp"/out/bubble-trace_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single bubble-trace_*.deb: ${debs[*]}"
  deb=${debs[0]}
  echo "package: $(basename "$deb")"

  listing=$(dpkg-deb -c "$deb")
  echo "$listing"
  # Regular files: owner root, the program 755, the data 644, all below /usr.
  files=$(echo "$listing" | awk '$1 ~ /^-/ {print $1, $2, $6}')
  [ "$(echo "$files" | awk '{print $3}' | LC_ALL=C sort)" = "$(expected_files | sed 's|^|./usr/|')" ] ||
    fail "the package holds other files"
  echo "$files" | awk '$2 != "root/root" {exit 1}' || fail "a file not owned by root"
  echo "$files" | awk '($3 == "./usr/bin/bubble-trace") != ($1 == "-rwxr-xr-x") {exit 1}' ||
    fail "wrong file modes"
  echo "$files" | awk '$1 != "-rwxr-xr-x" && $1 != "-rw-r--r--" {exit 1}' || fail "wrong file modes"

  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  for p in libqt6widgets6 fonts-dejavu-extra libc6; do
    echo ", $depends," | grep -Eq ", $p( \([^)]*\))?," || fail "Depends lacks $p"
  done
  [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "not in section education"
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
  [ -n "$(dpkg-deb -f "$deb" Homepage)" ] || fail "no homepage"

  dpkg-deb -x "$deb" "$tmp/root"
  check_tree "$tmp/root/usr"
  file -b "$tmp/root/usr/bin/bubble-trace" | grep -q ', stripped' || fail "the program is not stripped"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
echo "ok"
