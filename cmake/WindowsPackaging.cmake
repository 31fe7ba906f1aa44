# The Windows zip, made by CPack from the install rules: in a build of the preset windows,
#   cmake --build --preset windows --target package     (or: cpack, in the build folder)
# gives Dichotomy-<version>-windows-x64.zip: the one static Dichotomy.exe, stripped, and in
# licenses/ the licence texts of what is linked into it with a note of where their sources are.
# The texts and the versions of those sources are in the toolchain folder, where
# ports/windows-toolchain puts them from Debian's source packages.
include(${CMAKE_CURRENT_LIST_DIR}/LibraryLicenses.cmake)
dichotomy_install_library_licenses(${PROJECT_SOURCE_DIR}/packaging/windows/SOURCES.txt.in
                                   ports/windows-toolchain)
install(FILES ${PROJECT_SOURCE_DIR}/ports/windows-qtbase.patch DESTINATION licenses)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME Dichotomy-${PROJECT_VERSION}-windows-x64)
set(CPACK_STRIP_FILES ON)
include(CPack)
