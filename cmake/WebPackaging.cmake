# The site, made from the install rules: in a build of the preset web-app,
#   cmake --install build-web-app --prefix SITE        the folder that any static web server serves
#   cmake --build --preset web-app --target package    Dichotomy-<version>-web.zip of the same
# The page, the program's loader and code, its icon, and in licenses/ the licence texts of what is
# linked into it and of the font it carries, with a note of where their sources are. The texts
# and the versions of those sources are in the toolchain folder, where ports/web-toolchain puts
# them from Debian's source packages.
# Qt's toolchain file puts folders of its own before the toolchain folder in CMAKE_PREFIX_PATH.
set(web_licenses)
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
    if(EXISTS ${prefix}/share/dichotomy-licenses/versions)
        set(web_licenses ${prefix}/share/dichotomy-licenses)
        break()
    endif()
endforeach()
if(NOT web_licenses)
    message(FATAL_ERROR "no licences in the toolchain folder: run ports/web-toolchain --qt")
endif()

file(STRINGS ${web_licenses}/versions versions)
set(web_library_versions)
foreach(line IN LISTS versions)
    string(APPEND web_library_versions "    ${line}\n")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/web/SOURCES.txt.in
               ${PROJECT_BINARY_DIR}/packaging/SOURCES.txt @ONLY)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/web/index.html DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/app/icons/dichotomy-32.png DESTINATION . RENAME icon.png)
install(FILES ${PROJECT_BINARY_DIR}/packaging/SOURCES.txt DESTINATION licenses)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION licenses RENAME Dichotomy.txt)
install(FILES /usr/share/doc/fonts-liberation/copyright
        DESTINATION licenses RENAME fonts-liberation.copyright)
install(DIRECTORY ${web_licenses}/ DESTINATION licenses PATTERN versions EXCLUDE)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME Dichotomy-${PROJECT_VERSION}-web)
include(CPack)
