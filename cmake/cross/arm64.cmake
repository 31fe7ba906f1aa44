# 64-bit ARM: a Raspberry Pi 3 and later on a 64-bit system.
set(CROSS_DEBIAN_ARCH arm64)
set(CROSS_PROCESSOR aarch64)
set(CROSS_TRIPLET aarch64-linux-gnu)
set(CROSS_MULTIARCH aarch64-linux-gnu)
set(CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
