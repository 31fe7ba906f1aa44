# The licences of the libraries that a port links in statically, for its zip, installer or site:
# their texts and versions, which the port's toolchain script puts into share/dichotomy-licenses
# of its toolchain folder, and a note of where their sources are, configured from `template`
# with @library_versions@ standing for those versions. All go into licenses/, with the
# program's own copyright as Dichotomy.txt.
function(dichotomy_install_library_licenses template toolchain_script)
    # Qt's toolchain file puts folders of its own before the toolchain folder.
    set(licenses)
    foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
        if(EXISTS ${prefix}/share/dichotomy-licenses/versions)
            set(licenses ${prefix}/share/dichotomy-licenses)
            break()
        endif()
    endforeach()
    if(NOT licenses)
        message(FATAL_ERROR "no licences in the toolchain folder: run ${toolchain_script} --qt")
    endif()

    file(STRINGS ${licenses}/versions versions)
    set(library_versions)
    foreach(line IN LISTS versions)
        string(APPEND library_versions "    ${line}\n")
    endforeach()
    configure_file(${template} ${PROJECT_BINARY_DIR}/packaging/SOURCES.txt @ONLY)

    install(FILES ${PROJECT_BINARY_DIR}/packaging/SOURCES.txt DESTINATION licenses)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
            DESTINATION licenses RENAME Dichotomy.txt)
    install(DIRECTORY ${licenses}/ DESTINATION licenses PATTERN versions EXCLUDE)
endfunction()
