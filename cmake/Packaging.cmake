# The Debian and RPM packages: `cpack -G DEB` and `cpack -G RPM` in the build directory. Both
# hold what `cmake --install` installs, under /usr.
set(BUBBLE_MAINTAINER "bubble-trace developers <bubble-trace@users.noreply.github.com>"
  CACHE STRING "Maintainer of the Debian package and packager of the RPM package")

set(CPACK_GENERATOR "DEB")
find_program(RPMBUILD rpmbuild)
if(RPMBUILD)
  list(APPEND CPACK_GENERATOR "RPM")
endif()
set(CPACK_PACKAGE_NAME "bubble-trace")
set(CPACK_PACKAGE_VENDOR "bubble-trace developers")
set(CPACK_PACKAGE_CONTACT "${BUBBLE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of at most 72 columns: Debian allows 80, rpmlint 79.
set(CPACK_PACKAGE_DESCRIPTION
  "A teaching tool for a first programming course. One window shows how a\n\
short Pascal program sorts five random numbers by bubble sort, with simple\n\
exchanges and a swap flag: the listing highlights the line being executed,\n\
the array cells and variables light up when they are written or read, and\n\
a screen shows the program's output. Step by hand or let the trace run by\n\
itself.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${BUBBLE_PACKAGE_PREFIX}") # startup/CMakeLists.txt
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BUBBLE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The Qt and C++ runtime packages come from dpkg-shlibdeps; the font the window falls back to
# when Tahoma is missing is added by hand. Qt's Wayland plugin lets the window run natively on
# a Wayland desktop instead of through XWayland.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE "${BUBBLE_LICENSE}")
set(CPACK_RPM_PACKAGE_GROUP "Amusements/Teaching/Other")
set(CPACK_RPM_PACKAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_CHANGELOG_FILE "${BUBBLE_RPM_CHANGELOG}")
# rpmbuild finds the shared libraries the program needs (by their sonames, as every RPM
# distribution provides them); the font is named as the fonts' packages provide it. Fedora
# calls the Wayland plugin's package qt6-qtwayland, openSUSE qt6-wayland.
set(CPACK_RPM_PACKAGE_AUTOREQ "yes")
set(CPACK_RPM_PACKAGE_REQUIRES "font(dejavusanscondensed)")
set(CPACK_RPM_SPEC_MORE_DEFINE "Packager: ${BUBBLE_MAINTAINER}
Recommends: (qt6-qtwayland or qt6-wayland)
%define _build_id_links none")
# The same files as the Debian package, at the same place: no /usr/lib/.build-id links, and
# not relocatable (the menu entry runs bubble-trace from PATH).
set(CPACK_PACKAGE_RELOCATABLE OFF)
# The package owns its own directory only, not the ones every desktop system has.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
  /usr/share/applications /usr/share/metainfo /usr/share/man /usr/share/man/man1
  /usr/share/icons /usr/share/icons/hicolor)
foreach(side IN LISTS BUBBLE_ICON_SIZES)
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/icons/hicolor/${side}x${side} /usr/share/icons/hicolor/${side}x${side}/apps)
endforeach()

include(CPack)
