# Cross build for 64-bit ARM Linux on an x86-64 Debian machine, with Debian's packages:
# crossbuild-essential-arm64 (the compilers), libmpfr-dev:arm64 and libgtest-dev:arm64 (the
# libraries, after dpkg --add-architecture arm64) and qemu-user, which runs the tests:
#
#   cmake -S . -B build-aarch64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
#       -DDICHOTOMY_GUI=OFF -DDICHOTOMY_BENCHMARKS=OFF
#   cmake --build build-aarch64 && ctest --test-dir build-aarch64
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Debian's multiarch layout: the arm64 libraries and their CMake packages live in
# /usr/lib/aarch64-linux-gnu beside the host's, so the search stays in /usr but takes only
# that architecture's folders, and never runs a program it finds there.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests, and the listing of each test program's cases, run under user-mode emulation; -L gives
# it the arm64 dynamic loader of the cross toolchain. The loader must find that toolchain's C
# library too: by default it searches /lib/aarch64-linux-gnu, which holds Debian's libc6:arm64
# once any arm64 library package is installed, and a loader and a C library from two different
# builds of glibc disagree about the list of cached thread stacks. The second thread a program
# starts (Qt's raster engine starts some to draw a translucent line) then loops for ever.
set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-aarch64 -L /usr/aarch64-linux-gnu -E LD_LIBRARY_PATH=/usr/aarch64-linux-gnu/lib)
