# 32-bit x86, whose double arithmetic runs on the x87 unit, in 80 bits until a value is stored.
set(CROSS_DEBIAN_ARCH i386)
set(CROSS_PROCESSOR i686)
set(CROSS_TRIPLET i686-linux-gnu)
set(CROSS_MULTIARCH i386-linux-gnu)
set(CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
