# The Debian package, made by CPack from the install rules: in a Release build,
#   cmake --build <build> --target package     (or: cpack -G DEB, in the build folder)
# gives dichotomy_<version>_<arch>.deb. Beside the program's own files it carries what Debian
# keeps for every package: the copyright in the machine-readable format, the changelog and a
# manual page, the last two compressed as Debian has them.
if(NOT TARGET Dichotomy)
    return()  # without the window there is no program to package
endif()
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
    return()
endif()
if(EMSCRIPTEN)
    include(${CMAKE_CURRENT_LIST_DIR}/WebPackaging.cmake)
    return()
endif()
include(GNUInstallDirs)

set(packaging_source ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_binary ${PROJECT_BINARY_DIR}/packaging)

# Each version is named in the changelog and among the AppStream releases; a version raised
# without them stops here instead of making a package that describes an older release.
file(READ ${packaging_source}/changelog changelog)
string(REGEX MATCH "^[^\n]*" changelog_top "${changelog}")
if(NOT changelog_top MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog: the first entry is not for version "
                        "${PROJECT_VERSION}: ${changelog_top}")
endif()
get_directory_property(app_id DIRECTORY app DEFINITION app_id)
set(metainfo app/${app_id}.metainfo.xml)
file(READ ${PROJECT_SOURCE_DIR}/${metainfo} metainfo_text)
if(NOT metainfo_text MATCHES "<releases>[ \n]*<release version=\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "${metainfo}: the first release is not version ${PROJECT_VERSION}")
endif()

# gzip -n leaves out the file's name and time, so that the same text gives the same package.
set(compressed_docs)
foreach(doc changelog Dichotomy.1)
    add_custom_command(OUTPUT ${packaging_binary}/${doc}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${packaging_source}/${doc} ${packaging_binary}/${doc}
        COMMAND gzip -9nf ${packaging_binary}/${doc}
        DEPENDS ${packaging_source}/${doc}
        VERBATIM)
    list(APPEND compressed_docs ${packaging_binary}/${doc}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})

install(FILES ${packaging_source}/copyright ${packaging_binary}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${packaging_binary}/Dichotomy.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_CONTACT "Dichotomy maintainers <maintainers@dichotomy.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bisection method demonstration on sin(x) = 0.5")
set(CPACK_PACKAGE_DESCRIPTION [[
A one-window program for teaching the bisection (dichotomy) method. It solves
sin(x) = 0.5 on the interval [0; 1] to the maximum permissible error that the
user types, and shows the root, the number of halvings that it took and a
chart of y = sin(x) - 0.5. The arithmetic is exact to the last bit, and numbers
are read and written with the decimal separator of the user's locale.

The window's texts are in Russian.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the program file (dpkg-shlibdeps); Qt's X11 platform plugin comes with
# libqt6gui6. What the program asks for by name must be listed: the font family that the window's
# fonts are mapped to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build (cmake/cross/) makes the package of its machine, and its libraries are those of
# that architecture: PackagingChecks.cmake tells dpkg-shlibdeps.
if(CMAKE_CROSSCOMPILING)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${CROSS_DEBIAN_ARCH})
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Read by cpack itself: it checks the tools that the package's dependencies are computed with.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackagingChecks.cmake)
include(CPack)
