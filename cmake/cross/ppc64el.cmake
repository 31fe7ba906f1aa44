# 64-bit POWER, little-endian, whose long double is a pair of doubles.
set(CROSS_DEBIAN_ARCH ppc64el)
set(CROSS_PROCESSOR ppc64le)
set(CROSS_TRIPLET powerpc64le-linux-gnu)
set(CROSS_MULTIARCH powerpc64le-linux-gnu)
set(CROSS_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
