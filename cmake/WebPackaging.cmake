# The site, made from the install rules: in a build of the preset web-app,
#   cmake --install build-web-app --prefix SITE        the folder that any static web server serves
#   cmake --build --preset web-app --target package    Dichotomy-<version>-web.zip of the same
# The page, the program's loader and code, its icon, and in licenses/ the licence texts of what is
# linked into it and of the font it carries, with a note of where their sources are. The texts
# and the versions of those sources are in the toolchain folder, where ports/web-toolchain puts
# them from Debian's source packages.
include(${CMAKE_CURRENT_LIST_DIR}/LibraryLicenses.cmake)
dichotomy_install_library_licenses(${PROJECT_SOURCE_DIR}/packaging/web/SOURCES.txt.in
                                   ports/web-toolchain)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/web/index.html DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/app/icons/dichotomy-32.png DESTINATION . RENAME icon.png)
install(FILES /usr/share/doc/fonts-liberation/copyright
        DESTINATION licenses RENAME fonts-liberation.copyright)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME Dichotomy-${PROJECT_VERSION}-web)
include(CPack)
