# The Debian package: `cpack -G DEB` in the build directory. It holds what `cmake --install`
# installs, under /usr.
set(BUBBLE_MAINTAINER "bubble-trace developers <bubble-trace@users.noreply.github.com>"
  CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "bubble-trace")
set(CPACK_PACKAGE_VENDOR "bubble-trace developers")
set(CPACK_PACKAGE_CONTACT "${BUBBLE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "A teaching tool for a first programming course. One window shows how a short\n\
Pascal program sorts five random numbers by bubble sort, with simple exchanges\n\
and a swap flag: the listing highlights the line being executed, the array cells\n\
and variables light up when they are written or read, and a screen shows the\n\
program's output. Step by hand or let the trace run by itself.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BUBBLE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The Qt and C++ runtime packages come from dpkg-shlibdeps; the font the window falls back to
# when Tahoma is missing is added by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra")

include(CPack)
