# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by scripts/package.sh.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The Brivolt developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Army calculator for a strategy game")
set(CPACK_PACKAGE_DESCRIPTION
    "Type how many units of each of the twelve kinds an army should have and the
levels of the barracks, the stable and the workshop: the window shows the wood,
clay, iron and population the army costs and how long each building needs to
produce its share, to the second.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${BRIVOLT_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BRIVOLT_MAINTAINER}")
# A calculator, beside Debian's others.
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Library dependencies come from what the executable really links; the face the window is laid
# out in is named by hand. Qt needs its Wayland plugin to open the window natively there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
# Directories in the package do not depend on the umask of whoever builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
include(CPack)
