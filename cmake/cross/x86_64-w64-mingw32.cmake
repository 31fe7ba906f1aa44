# Cross build for 64-bit Windows on an x86-64 Debian machine, with Debian's mingw-w64 compilers
# (POSIX threads) and the static GMP, MPFR, GoogleTest and Qt that ports/windows-build makes
# from Debian's source packages in its toolchain folder, named by CMAKE_PREFIX_PATH. Everything
# is linked statically, so that one Dichotomy.exe runs on a Windows machine as it is; the tests
# run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ run-time libraries and winpthread linked in, not beside the program as DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests, and the listing of each test program's cases, run under wine, in the wine folder that
# WINEPREFIX names, quietly (WINEDEBUG): ports/windows-build sets both.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../ports/wine-run)

# A test program's cases are listed when its tests run rather than when it is built: wine's first
# start in a fresh folder takes longer than the listing may.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
