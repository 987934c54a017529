# Cross build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu; libraries (curl, SQLite,
# zlib) come from Debian's arm64 multiarch packages, and programs run under qemu-aarch64 (CTest and
# GoogleTest's test discovery go through CMAKE_CROSSCOMPILING_EMULATOR).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# Programs run with the multiarch runtime (libc6:arm64, libstdc++6:arm64), not the cross
# toolchain's copy under /usr/aarch64-linux-gnu: under qemu 7.2, threads started with that older
# glibc never run.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# Devices with 16 KB memory pages load only programs and libraries whose LOAD segments are aligned
# to 16 KB (Google Play requires it of apps targeting Android 15). The size is said rather than
# left to the linker, whose default differs (GNU ld 64 KB, lld 4 KB); as a link option and not the
# linker flags' initial value, so that an existing build folder gets it too.
# scripts/check-android-rules.sh checks the result.
add_link_options(-Wl,-z,max-page-size=16384)
