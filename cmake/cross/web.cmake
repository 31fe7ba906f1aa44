# Build for the browser (WebAssembly) on an x86-64 Debian machine, with Debian's emscripten and
# the static GMP, MPFR and GoogleTest that ports/web-toolchain makes from Debian's source
# packages in its toolchain folder, named by CMAKE_PREFIX_PATH. The tests run under node. (The
# program for the page is built with Qt's toolchain file instead: the preset web-app.)
#
# emcc needs two things from the environment, which the web preset sets: NODE_PATH, where
# Debian keeps the acorn module, and EMSDK_PYTHON, Debian's python3 whatever comes first on PATH.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Emscripten's own files are under its sysroot; the toolchain folder's are searched too.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})

# Exceptions are caught only where both compiling and linking ask for it; emscripten's default
# is to abort on any throw.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")

# Every program runs under node, as a test: node cannot fetch the WebAssembly half of a program
# asynchronously from a file, so it is compiled at start-up; the file system is the machine's
# own (the digest writes and reads real files); the memory grows as a suite needs.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1")

# Tests, and the listing of each test program's cases, run under node.
find_program(DICHOTOMY_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${DICHOTOMY_NODE})
