# The Windows zip, made by CPack from the install rules: in a build of the preset windows,
#   cmake --build --preset windows --target package     (or: cpack, in the build folder)
# gives Dichotomy-<version>-windows-x64.zip: the one static Dichotomy.exe, stripped, and in
# licenses/ the licence texts of what is linked into it with a note of where their sources are.
# The texts and the versions of those sources are in the toolchain folder, where
# ports/windows-toolchain puts them from Debian's source packages.
set(windows_licenses ${CMAKE_PREFIX_PATH}/share/dichotomy-licenses)
if(NOT EXISTS ${windows_licenses}/versions)
    message(FATAL_ERROR "no licences in ${windows_licenses}: run ports/windows-toolchain --qt")
endif()

file(STRINGS ${windows_licenses}/versions versions)
set(windows_library_versions)
foreach(line IN LISTS versions)
    string(APPEND windows_library_versions "    ${line}\n")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/SOURCES.txt.in
               ${PROJECT_BINARY_DIR}/packaging/SOURCES.txt @ONLY)

install(FILES ${PROJECT_BINARY_DIR}/packaging/SOURCES.txt
              ${PROJECT_SOURCE_DIR}/ports/windows-qtbase.patch
        DESTINATION licenses)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION licenses RENAME Dichotomy.txt)
install(DIRECTORY ${windows_licenses}/ DESTINATION licenses PATTERN versions EXCLUDE)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME Dichotomy-${PROJECT_VERSION}-windows-x64)
set(CPACK_STRIP_FILES ON)
include(CPack)
