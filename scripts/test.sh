#!/usr/bin/env bash
# Builds everything and runs the test suites:
#   asan    the AddressSanitizer + UndefinedBehaviorSanitizer build, every test;
#   tsan    the ThreadSanitizer build, every test but the JVM ones (a ThreadSanitizer process
#           cannot host a JVM);
#   libcxx  the core alone with clang and libc++, configured with the desktop packages' pkg-config
#           files hidden (the core must not need SDL2, Cairo or Pango), its tests, and the JNI
#           bridge compiled against Android's jni.h;
#   arm64   the core cross-built for arm64, its tests under qemu;
#   fuzz    the fuzz targets, built by clang, run for FUZZ_SECONDS each (default 20) on their seed
#           corpora.
# The plain debug build is not run here: the sanitizer builds run the same tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

run_preset() {
  local preset=$1
  shift
  echo "== $preset"
  local start=$SECONDS
  cmake --build --preset "$preset" -j "$jobs"
  local built=$SECONDS
  ctest --preset "$preset" -j "$jobs" "$@"
  echo "== $preset: build $((built - start)) s, tests $((SECONDS - built)) s"
}

cmake --preset asan >/dev/null
run_preset asan
cmake --preset tsan >/dev/null
run_preset tsan -LE jni
# The core's configure sees every pkg-config file but those of the desktop libraries.
core_pkgconfig=$(mktemp -d)
for pc in $(pkg-config --variable pc_path pkg-config | tr : ' '); do
  for f in "$pc"/*.pc; do
    case $(basename "$f") in
      sdl2.pc | cairo*.pc | pango*.pc | fontconfig.pc) ;;
      *) if [ -e "$f" ]; then ln -sf "$f" "$core_pkgconfig/"; fi ;;
    esac
  done
done
PKG_CONFIG_LIBDIR=$core_pkgconfig PKG_CONFIG_PATH="" cmake --preset libcxx >/dev/null
rm -rf "$core_pkgconfig"
run_preset libcxx
cmake --preset arm64 >/dev/null
run_preset arm64

echo "== fuzz"
start=$SECONDS
fuzz/run.sh "${FUZZ_SECONDS:-20}"
echo "== fuzz: build and runs $((SECONDS - start)) s"
