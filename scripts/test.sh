#!/usr/bin/env bash
# Builds everything and runs the whole test suite three times: the debug build, the
# AddressSanitizer + UndefinedBehaviorSanitizer build, and the ThreadSanitizer build (all but the
# JVM tests, which a ThreadSanitizer process cannot host). Then the fuzz targets, built by clang,
# run for FUZZ_SECONDS each (default 20) on their seed corpora.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
for preset in debug asan tsan; do
  echo "== $preset"
  start=$SECONDS
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  built=$SECONDS
  if [ "$preset" = tsan ]; then
    ctest --preset "$preset" -j "$jobs" -LE jni
  else
    ctest --preset "$preset" -j "$jobs"
  fi
  echo "== $preset: build $((built - start)) s, tests $((SECONDS - built)) s"
done
echo "== fuzz"
start=$SECONDS
fuzz/run.sh "${FUZZ_SECONDS:-20}"
echo "== fuzz: build and runs $((SECONDS - start)) s"

# ---- The Debian package: made by CPack from the debug build tested above, unpacked as on a
# clean machine, and run from there (any working directory, no source tree).
echo "== package"
start=$SECONDS
rm -f build/debug/addon-app_*.deb
(cd build/debug && cpack -G DEB >/dev/null)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x build/debug/addon-app_*.deb "$unpacked"
(cd "$unpacked" && ./usr/bin/addon-app --version)
(cd / && "$unpacked/usr/bin/addon-app" "$unpacked/usr/share/addon-app/demo" --screenshot "$unpacked/demo.png" \
  --at 1 --scale 0.25 --fast --no-progress)
test -s "$unpacked/demo.png"
echo "== package: $((SECONDS - start)) s"
