#!/usr/bin/env bash
# Builds everything and runs the test suites:
#   format  every tracked C++ file as .clang-format says (scripts/format-check.sh), first: cheap;
#   asan    the AddressSanitizer + UndefinedBehaviorSanitizer build, every test;
#   tsan    the ThreadSanitizer build, every test but the JVM ones (a ThreadSanitizer process
#           cannot host a JVM);
#   libcxx  the core alone with clang and libc++, configured with the desktop packages' pkg-config
#           files hidden (the core must not need SDL2, Cairo or Pango), its tests, and the JNI
#           bridge compiled against Android's jni.h;
#   android the Android app's Java glue (android/glue) under Robolectric, calling the natives of the
#           libc++ build's test library;
#   arm64   the core cross-built for arm64, its tests under qemu;
#   fuzz    the fuzz targets, built by clang, run for FUZZ_SECONDS each (default 20) on their seed
#           corpora;
#   package the Debian package of a release build, installed into a temporary directory and run;
#   arm64 app  the app itself cross-built for arm64, playing the demo's first run under qemu with
#           the same log and stored add-on as the x86-64 build; then both arm64 builds are checked
#           for 16 KB pages and a portable layer that starts no process (check-android-rules.sh).
# The plain debug build is not run here: the sanitizer builds run the same tests. In every build
# here a compiler warning is an error (the presets' CMAKE_COMPILE_WARNING_AS_ERROR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

echo "== format"
bash scripts/format-check.sh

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
# The Android app's Java glue, compiled against Android's framework classes and tested under
# Robolectric, with the natives of the libc++ build's test library (no sanitizer runtime needed).
echo "== android glue"
start=$SECONDS
bash android/glue/test.sh --jni-testlib "$(cat build/libcxx/jni_testlib_path.txt)"
echo "== android glue: $((SECONDS - start)) s"
cmake --preset arm64 >/dev/null
run_preset arm64

echo "== fuzz"
start=$SECONDS
fuzz/run.sh "${FUZZ_SECONDS:-20}"
echo "== fuzz: build and runs $((SECONDS - start)) s"

# ---- The Debian package: made by CPack from a release build of the app alone (the tests ran
# above), unpacked as on a clean machine, and run from there (any working directory, no source
# tree).
echo "== package"
start=$SECONDS
# A build folder of its own, so that the release preset's (with its tests and benches) stays as it is.
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DADDON_BUILD_TESTS=OFF -DADDON_BUILD_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/package -j "$jobs"
rm -f build/package/addon-app_*.deb
(cd build/package && cpack -G DEB >/dev/null)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x build/package/addon-app_*.deb "$unpacked"
(cd "$unpacked" && ./usr/bin/addon-app --version)
(cd / && "$unpacked/usr/bin/addon-app" "$unpacked/usr/share/addon-app/demo" --screenshot "$unpacked/demo.png" \
  --at 1 --scale 0.25 --fast --no-progress)
test -s "$unpacked/demo.png"
echo "== package: $((SECONDS - start)) s"

# ---- The app itself for arm64 (desktop libraries from arm64 multiarch), playing the demo's first
# run under qemu beside the x86-64 release build above: the same log and the same stored add-on.
echo "== arm64 app"
start=$SECONDS
cmake --preset arm64-app >/dev/null
cmake --build --preset arm64-app -j "$jobs"
bash scripts/arm64-first-run.sh build/package/src/addon-app build/arm64-app/src/addon-app
bash scripts/check-android-rules.sh build/arm64 build/arm64-app
echo "== arm64 app: $((SECONDS - start)) s"
