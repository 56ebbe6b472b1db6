# The packages, written by CPack from the build's install rules: on Linux the Debian package
# (`cpack -G DEB` in the build folder, the Makefile's `make package`:
# kestrova_<version>_<arch>.deb), on Windows the installer and the portable zip
# (cmake/windows/Packaging.cmake).

# Installing and packaging build only what the install rules take from the build, not every test
# and benchmark: an install rule whose file is not built fails.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kestrova developers")
set(CPACK_PACKAGE_CONTACT "The Kestrova developers <developers@kestrova.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill for the 24 basic letters of the Cangjie input method")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windows/Packaging.cmake)
else()
    add_custom_target(kestrova_package_contents
        DEPENDS kestrova kestrova_icons kestrova_documents)

    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_NAME kestrova)
    set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION education)
    # The libraries the program links come from dpkg-shlibdeps; what it only opens at run time is
    # named here: the Kai face, Liberation Sans, DejaVu, and the sound library (loaded at the
    # first beep) with the sound theme of the beep.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-ukai, fonts-liberation2, fonts-dejavu-core, \
libcanberra0, sound-theme-freedesktop")
endif()

include(CPack)
