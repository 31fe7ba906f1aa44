# 32-bit ARM with hardware floating point, ARMv7 and later: a Raspberry Pi 2 and later on a
# 32-bit system.
set(CROSS_DEBIAN_ARCH armhf)
set(CROSS_PROCESSOR armv7l)
set(CROSS_TRIPLET arm-linux-gnueabihf)
set(CROSS_MULTIARCH arm-linux-gnueabihf)
set(CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
