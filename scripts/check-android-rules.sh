#!/usr/bin/env bash
# Checks arm64 builds for what an Android build must keep, from the built files themselves:
#   16 KB pages  every LOAD segment of every program and shared library is aligned to 16 KB or a
#                multiple (devices with 16 KB pages load nothing else; Google Play requires it of
#                apps targeting Android 15);
#   portable     the portable platform layer (libaddon_platform_posix.a), which the Android build
#                reuses, references no posix_spawn* (Android's libc declares them only from API 28,
#                above the minimum of 24) and nothing of X11 or xdg-open.
#   scripts/check-android-rules.sh ARM64_BUILD_DIR...   (the first holds the core's libraries)
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: $0 ARM64_BUILD_DIR..." >&2
  exit 2
fi
readelf=$(command -v aarch64-linux-gnu-readelf || command -v readelf)
nm=$(command -v aarch64-linux-gnu-nm || command -v nm)
faults=0

checked=0
while IFS= read -r -d '' file; do
  header=$("$readelf" -hW "$file" 2>/dev/null) || continue
  grep -Eq 'Type:[[:space:]]+(EXEC|DYN)' <<<"$header" || continue
  grep -Eq 'Machine:[[:space:]]+AArch64' <<<"$header" || continue
  checked=$((checked + 1))
  while read -r align; do
    if (((align & 0x3fff) != 0 || align == 0)); then
      echo "16 KB pages: $file has a LOAD segment aligned to $(printf '0x%x' "$align") bytes" >&2
      faults=$((faults + 1))
      break
    fi
  done < <("$readelf" -lW "$file" | awk '$1 == "LOAD" { print $NF }')
done < <(find "$@" -path '*/CMakeFiles' -prune -o -type f -perm -u+x -print0)
if [ "$checked" -eq 0 ]; then
  echo "16 KB pages: no arm64 program or library in $*" >&2
  faults=$((faults + 1))
fi

posix="$1/src/libaddon_platform_posix.a"
if [ ! -f "$posix" ]; then
  echo "portable layer: $posix is missing" >&2
  faults=$((faults + 1))
else
  undefined=$("$nm" -u "$posix" | awk 'NF { print $NF }' | sort -u)
  for pattern in '^posix_spawn' '^X[A-Z][A-Za-z]+$' '^xcb_'; do
    if found=$(grep -E "$pattern" <<<"$undefined"); then
      echo "portable layer: $posix references $(tr '\n' ' ' <<<"$found")" >&2
      faults=$((faults + 1))
    fi
  done
  if strings "$posix" | grep -q 'xdg-open'; then
    echo "portable layer: $posix names xdg-open" >&2
    faults=$((faults + 1))
  fi
fi

if [ "$faults" -ne 0 ]; then
  echo "check-android-rules: $faults fault(s)" >&2
  exit 1
fi
echo "check-android-rules: $checked arm64 files aligned to 16 KB; the portable layer starts no process"
