# Cross build for Linux on another processor, on an x86-64 Debian machine, with Debian's packages
# (setup/install-cross-deps): the cross compiler, the libraries of that architecture from its
# archive (dpkg --add-architecture), and qemu-user, which runs the tests. A file per machine sets
# its names and includes this one:
#
#   cmake -S . -B build-armhf -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/cross/armhf.cmake \
#       -DDICHOTOMY_GUI=OFF -DDICHOTOMY_BENCHMARKS=OFF
#   cmake --build build-armhf && ctest --test-dir build-armhf
#
# Its variables: CROSS_DEBIAN_ARCH, the architecture as dpkg names it (the package's too);
# CROSS_PROCESSOR, the processor as CMake names it; CROSS_TRIPLET, the prefix of the cross
# compiler and the folder of its own C library under /usr; CROSS_MULTIARCH, the folder of
# Debian's libraries of that architecture under /usr/lib; CROSS_QEMU, the emulator's program.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)

# Debian's multiarch layout: the foreign libraries and their CMake packages live in
# /usr/lib/<multiarch> beside the host's, so the search stays in /usr but takes only that
# architecture's folders, and never runs a program it finds there.
set(CMAKE_LIBRARY_ARCHITECTURE ${CROSS_MULTIARCH})
set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLET} /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A cross-built Qt program takes its code generators (moc, uic, rcc) and their CMake packages
# from the host's Qt, the amd64 qt6-base-dev and qt6-base-dev-tools.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Tests, and the listing of each test program's cases, run under user-mode emulation; -L gives
# it the dynamic loader of the cross toolchain. The loader must find that toolchain's C library
# too: by default it searches /lib/<multiarch>, which holds Debian's libc6 of that architecture
# once any of its library packages is installed, and a loader and a C library from two different
# builds of glibc disagree about the list of cached thread stacks (the second thread a program
# starts then loops for ever) or crash at once (ppc64el).
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CROSS_QEMU} -L /usr/${CROSS_TRIPLET} -E LD_LIBRARY_PATH=/usr/${CROSS_TRIPLET}/lib)
