# Read by cpack before it makes each package. Without dpkg-shlibdeps CPack would make the .deb
# all the same, its dependencies on the program's libraries quietly left out.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
    if(NOT DPKG_SHLIBDEPS)
        message(FATAL_ERROR "The .deb's dependencies are computed by dpkg-shlibdeps: "
                            "install dpkg-dev (setup/install-deps does)")
    endif()
    # dpkg-shlibdeps looks for the libraries, and the packages that hold them, of the
    # architecture that dpkg-architecture names: for a cross build, the package's own.
    if(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
        set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
    endif()
endif()
