# Read by cpack before it makes each package. Without dpkg-shlibdeps CPack would make the .deb
# all the same, its dependencies on the program's libraries quietly left out.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
    if(NOT DPKG_SHLIBDEPS)
        message(FATAL_ERROR "The .deb's dependencies are computed by dpkg-shlibdeps: "
                            "install dpkg-dev (tools/install-deps does)")
    endif()
endif()
