#!/usr/bin/env bash
# check_install.sh MODE BUILD_DIR APP_ID ICON_SIZE...
#
# install:   `cmake --install BUILD_DIR --prefix <tmp>`, then checks the installed tree.
# packages:  `cpack -G DEB` and `cpack -G RPM` from BUILD_DIR into $PACKAGES, for the modes below.
# deb, rpm:  the package's file list, owners and modes, its dependencies and fields, and the
#            unpacked tree.
# lintian:   lintian finds no error and no warning in the Debian package.
# rpmlint:   rpmlint finds no error in the RPM package (but the missing signature).
# hardening: hardening-check passes the packaged program.
# man-page:  the packaged manual page renders without a warning and names every option, key
#            and exit status.
# copyright: the copyright file names the licence the metainfo and the RPM name, with the text
#            and the holder of LICENSE.
#
# A tree must hold exactly the files expected_files lists, all named by APP_ID and pointing at
# each other. Environment: CMAKE, CPACK (the tools), PACKAGES (the packages' directory),
# SOURCE_DIR (the sources), PROGRAM (the program as built, with its symbols), CXX (the compiler),
# LANGUAGES (the languages of the installed catalogs).
set -euo pipefail
# (grep -q reads from here-strings, not pipes: with pipefail, a writer cut off by grep's early
# exit would fail the check.)

mode=$1 build=$2 id=$3
shift 3
sizes=("$@")
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}
here=$(cd "$(dirname "$0")" && pwd)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The files below the prefix, sorted. A new installed file gets its line here.
expected_files() {
  {
    cat <<EOF
bin/bubble-trace
share/applications/$id.desktop
share/metainfo/$id.metainfo.xml
share/doc/bubble-trace/copyright
share/doc/bubble-trace/changelog.gz
share/man/man1/bubble-trace.1.gz
EOF
    for example in "$SOURCE_DIR"/examples/*.pas; do
      echo "share/bubble-trace/examples/$(basename "$example")"
    done
    for side in "${sizes[@]}"; do
      echo "share/icons/hicolor/${side}x${side}/apps/$id.png"
    done
    for language in ${LANGUAGES:-}; do
      echo "share/bubble-trace/translations/bubble-trace_$language.qm"
    done
  } | LC_ALL=C sort
}

# ROOT is the prefix of the tree (…/usr for the packages).
check_tree() {
  local root=$1
  local actual
  actual=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
  [ "$actual" = "$(expected_files)" ] ||
    fail "installed files differ:"$'\n'"$(diff <(expected_files) <(echo "$actual") || true)"

  [ -x "$root/bin/bubble-trace" ] || fail "bin/bubble-trace is not executable"
  # The examples as they are in the sources, and --help names them where they are.
  local help
  help=$(env -u LANGUAGE LC_ALL=C.UTF-8 "$root/bin/bubble-trace" --help)
  for example in "$SOURCE_DIR"/examples/*.pas; do
    cmp -s "$example" "$root/share/bubble-trace/examples/$(basename "$example")" ||
      fail "the installed $(basename "$example") differs from the sources"
    grep -qx "  $(basename "$example")" <<<"$help" || fail "--help does not list $(basename "$example")"
  done
  file -b "$root/bin/bubble-trace" | grep -q '^ELF' || fail "bin/bubble-trace is not a program"

  local desktop=$root/share/applications/$id.desktop
  local metainfo=$root/share/metainfo/$id.metainfo.xml
  grep -qx 'Exec=bubble-trace %f' "$desktop" || fail "the desktop file does not start bubble-trace with a file"
  grep -qx 'MimeType=text/x-pascal;' "$desktop" || fail "the desktop file does not take Pascal files"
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
  for gz in share/doc/bubble-trace/changelog.gz share/man/man1/bubble-trace.1.gz; do
    gzip -t "$root/$gz" || fail "$gz is not gzip"
  done

  # Finds the desktop file the metainfo launches, besides checking the metainfo itself.
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
}

# The one package of KIND (deb or rpm) in $PACKAGES.
package() {
  local found
  case $1 in
  deb) found=("$PACKAGES"/bubble-trace_*.deb) ;;
  rpm) found=("$PACKAGES"/bubble-trace-*.rpm) ;;
  esac
  [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] ||
    fail "no single $1 package in $PACKAGES: ${found[*]}"
  echo "${found[0]}"
}

# Unpacks the Debian package into $tmp/root; its tree is $tmp/root/usr.
unpack_deb() {
  dpkg-deb -x "$(package deb)" "$tmp/root"
}

# The lines of a comma-separated dependency field, one relation a line.
relations() {
  tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep -v '^$' || true
}

# The licence's name in Debian's copyright files, for the SPDX name the metainfo uses.
debian_licence() {
  case $1 in
  MIT) echo Expat ;;
  *) echo "$1" ;;
  esac
}

case $mode in
install)
  "$cmake" --install "$build" --prefix "$tmp/root" >"$tmp/install.log" ||
    fail "cmake --install: $(cat "$tmp/install.log")"
  check_tree "$tmp/root"
  ;;

packages)
  rm -rf "$PACKAGES"
  for generator in DEB RPM; do
    (cd "$build" && "$cpack" -G $generator -B "$PACKAGES") >"$tmp/cpack.log" 2>&1 ||
      fail "cpack -G $generator: $(cat "$tmp/cpack.log")"
  done
  rm -rf "$PACKAGES/_CPack_Packages"
  ls -l "$PACKAGES"
  ;;

deb)
  deb=$(package deb)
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
  recommends=$(dpkg-deb -f "$deb" Recommends)
  echo "Depends: $depends"
  echo "Recommends: $recommends"
  for p in libqt6widgets6 fonts-dejavu-extra libc6; do
    grep -Eq "^$p( \([^)]*\))?$" <<<"$(relations <<<"$depends")" || fail "Depends lacks $p"
  done
  grep -qx qt6-wayland <<<"$(relations <<<"$recommends")" || fail "Recommends lacks qt6-wayland"
  [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "not in section education"
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
  [ -n "$(dpkg-deb -f "$deb" Homepage)" ] || fail "no homepage"

  unpack_deb
  check_tree "$tmp/root/usr"
  file -b "$tmp/root/usr/bin/bubble-trace" | grep -q ', stripped' || fail "the program is not stripped"
  ;;

rpm)
  rpm=$(package rpm)
  echo "package: $(basename "$rpm")"
  rpm -qpi "$rpm"
  listing=$(rpm -qp --qf '[%{FILEMODES:perms} %{FILEUSERNAME}/%{FILEGROUPNAME} %{FILENAMES}\n]' "$rpm")
  echo "$listing"
  # The same files as the Debian package, with the same owners and modes; of the directories
  # only its own, none that other packages share.
  [ "$(echo "$listing" | awk '$1 ~ /^-/ {print $3}' | LC_ALL=C sort)" = \
    "$(expected_files | sed 's|^|/usr/|')" ] || fail "the package holds other files"
  owned=$(echo "$listing" | awk '$1 !~ /^-/ {print $1, $3}')
  expected_dirs=$(printf '%s\n' "drwxr-xr-x /usr/share/doc/bubble-trace" \
    "drwxr-xr-x /usr/share/bubble-trace" "drwxr-xr-x /usr/share/bubble-trace/examples")
  [ -n "${LANGUAGES:-}" ] && expected_dirs=$(printf '%s\n' "$expected_dirs" \
    "drwxr-xr-x /usr/share/bubble-trace/translations")
  [ "$(echo "$owned" | LC_ALL=C sort)" = "$(echo "$expected_dirs" | LC_ALL=C sort)" ] ||
    fail "the package owns other directories, or links:"$'\n'"$owned"
  echo "$listing" | awk '$2 != "root/root" {exit 1}' || fail "a file not owned by root"
  echo "$listing" | awk '$1 ~ /^-/ && ($3 == "/usr/bin/bubble-trace") != ($1 == "-rwxr-xr-x") {exit 1}' ||
    fail "wrong file modes"
  [ -z "$(rpm -qp --qf '%{PREFIXES}' "$rpm" | grep -v '(none)')" ] || fail "the package is relocatable"

  requires=$(rpm -qp --requires "$rpm")
  recommends=$(rpm -qp --recommends "$rpm")
  echo "Requires:"$'\n'"$requires"
  echo "Recommends: $recommends"
  # The libraries by soname, as rpmbuild finds them in the program; the font as font packages
  # provide it.
  for r in 'libQt6Widgets\.so\.6\(\)\(64bit\)' 'libc\.so\.6\(\)\(64bit\)' \
    'font\(dejavusanscondensed\)'; do
    grep -Eqx "$r" <<<"$requires" || fail "Requires lacks $r"
  done
  grep -q 'qt6-qtwayland' <<<"$recommends" || fail "Recommends lacks the Qt Wayland plugin"
  for tag in Summary Packager URL; do
    [ "$(rpm -qp --qf "%{$tag}" "$rpm")" != "(none)" ] || fail "no $tag"
  done
  rpm -qp --qf '%{DESCRIPTION}' "$rpm" | grep -q '^A teaching tool' || fail "not our description"
  changelog=$(rpm -qp --changelog "$rpm")
  grep -q -- "- $(rpm -qp --qf '%{VERSION}-%{RELEASE}' "$rpm")\$" <<<"$changelog" ||
    fail "the changelog has no entry for this version"

  mkdir "$tmp/root"
  (cd "$tmp/root" && rpm2cpio "$rpm" | cpio -idm --quiet) || fail "rpm2cpio"
  check_tree "$tmp/root/usr"
  file -b "$tmp/root/usr/bin/bubble-trace" | grep -q ', stripped' || fail "the program is not stripped"
  ;;

lintian)
  deb=$(package deb)
  lintian --version
  # Notes (I:) and pedantic hints (P:) may stay; errors and warnings may not.
  lintian --fail-on error,warning "$deb" >"$tmp/lintian.log" 2>&1 || status=$?
  cat "$tmp/lintian.log"
  [ "${status:-0}" -eq 0 ] || fail "lintian exited with $status"
  ! grep -Eq '^[EW]: ' "$tmp/lintian.log" || fail "lintian reports errors or warnings"
  ;;

rpmlint)
  rpm=$(package rpm)
  # Quiet about running as root: CI runs as root.
  rpmlint -c "$here/rpmlint.toml" "$rpm" >"$tmp/rpmlint.log" 2>&1 || status=$?
  cat "$tmp/rpmlint.log"
  [ "${status:-0}" -eq 0 ] || fail "rpmlint exited with $status"
  grep -Eq ' 0 errors, [0-9]+ warnings' "$tmp/rpmlint.log" || fail "rpmlint reports errors"
  ;;

hardening)
  unpack_deb
  hardening-check "$tmp/root/usr/bin/bubble-trace" >"$tmp/hardening.log" 2>&1 || true
  cat "$tmp/hardening.log"
  # What the compiler was told, for each unit of the program (from its debugging information;
  # a build without it has none): the two checks hardening-check may not be able to make.
  producers=$(readelf --debug-dump=info --dwarf-depth=1 "$PROGRAM" 2>/dev/null | grep 'DW_AT_producer' || true)
  compiled_with() {
    [ -n "$producers" ] || return 0
    ! grep -Evq -- "$1" <<<"$producers" || fail "a unit of the program was built without $1"
  }
  while IFS= read -r line; do
    case $line in
    *:\ yes*) ;;
    " Stack clash protection: unknown, no -fstack-clash-protection instructions found")
      # No function has a frame large enough to need probing.
      compiled_with '-fstack-clash-protection'
      ;;
    " Control flow integrity: no, not found!")
      # The linker marks a program for CET only when all its objects are, the C library's
      # start files too. Where those are not, no program linked here can be marked.
      crti=$("${CXX:-c++}" -print-file-name=crti.o)
      ! readelf -n "$crti" | grep -q 'x86 feature: IBT' ||
        fail "the C library's start files are marked for CET, the program is not"
      echo "(the C library's start files ($crti) are not marked for CET)"
      compiled_with '-fcf-protection=full|-mbranch-protection'
      ;;
    *bubble-trace:) ;;
    *) fail "hardening-check: $line" ;;
    esac
  done <"$tmp/hardening.log"
  [ -n "$producers" ] || echo "(no debugging information: the compiler's options not checked)"
  ;;

man-page)
  unpack_deb
  page=$tmp/root/usr/share/man/man1/bubble-trace.1.gz
  # man-db's sandbox fails in some containers; it is not what is tested here.
  MAN_DISABLE_SECCOMP=1 MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" \
    >"$tmp/man.txt" 2>"$tmp/man.err" || fail "man -l: $(cat "$tmp/man.err")"
  cat "$tmp/man.txt"
  [ ! -s "$tmp/man.err" ] || fail "man -l warns: $(cat "$tmp/man.err")"

  for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS'; do
    grep -qx "$section" "$tmp/man.txt" || fail "no section $section"
  done
  grep -Eq '^ +bubble-trace - [^ ]' "$tmp/man.txt" || fail "NAME does not say what it is"
  # Every option the program's --help lists (its left column)...
  options=$(env -u LANGUAGE LC_ALL=C.UTF-8 "$tmp/root/usr/bin/bubble-trace" --help |
    sed -En 's/^  +(-[^ ]+( [^ ]+)*)(  .*)?$/\1/p' | grep -Eo -- '--?[a-z][a-z-]*' | sort -u)
  [ -n "$options" ] || fail "no options found in --help"
  for option in $options; do
    grep -Eq -- "(^|[ ,])$option([ ,=]|\$)" "$tmp/man.txt" || fail "the manual page lacks $option"
  done
  # ...the window's keys, and the exit statuses, each at the start of its entry.
  for key in F4 F5 F6 F7 F8 Shift+F8 F9 F10 Backspace Pause Ctrl+B Ctrl+C Ctrl+O; do
    grep -Eq "^ +${key/+/\\+}( |\$)" "$tmp/man.txt" || fail "the manual page lacks the key $key"
  done
  statuses=$(sed -n '/^EXIT STATUS$/,/^[A-Z]/p' "$tmp/man.txt")
  for status in 0 1 2; do
    grep -Eq "^ +$status +[A-Z]" <<<"$statuses" || fail "the manual page lacks exit status $status"
  done
  echo "options: $(echo $options)"
  ;;

copyright)
  unpack_deb
  root=$tmp/root/usr
  copyright=$root/share/doc/bubble-trace/copyright
  metainfo=$root/share/metainfo/$id.metainfo.xml
  [ -f "$copyright" ] || fail "no copyright file"
  cat "$copyright"
  head -1 "$copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "not in Debian's machine-readable format"

  spdx=$(sed -En 's|.*<project_license>(.*)</project_license>.*|\1|p' "$metainfo")
  grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" ||
    fail "the metainfo's own licence is not CC0-1.0"
  echo "metainfo: $spdx; RPM: $(rpm -qp --qf '%{LICENSE}' "$(package rpm)")"
  [ "$(rpm -qp --qf '%{LICENSE}' "$(package rpm)")" = "$spdx" ] ||
    fail "the RPM names another licence than the metainfo"
  licence=$(debian_licence "$spdx")
  # The one Files paragraph covers everything, by the holder and under the licence of LICENSE.
  grep -qx 'Files: \*' "$copyright" || fail "no 'Files: *'"
  grep -qx "License: $licence" "$copyright" || fail "the licence is not $licence (metainfo: $spdx)"
  holder=$(sed -En 's/^Copyright \(c\) (.*)$/\1/p' "$SOURCE_DIR/LICENSE")
  grep -qx "Copyright: $holder" "$copyright" || fail "the copyright is not '$holder'"
  # The licence's text: what follows its License line, unindented, "." for an empty line.
  sed -n "/^License: $licence\$/,\$p" "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//' \
    >"$tmp/text"
  sed '1,/^Copyright (c)/d' "$SOURCE_DIR/LICENSE" | sed '/./,$!d' >"$tmp/licence"
  diff -u "$tmp/licence" "$tmp/text" || fail "the licence's text differs from LICENSE"
  ;;

*)
  fail "unknown mode $mode"
  ;;
esac
echo "ok"
