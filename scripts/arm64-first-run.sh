#!/usr/bin/env bash
# Plays the demo's first run (examples/demo/first-run.script) headless with an x86-64 build of the
# app and with the arm64 build under qemu, and checks that both tell the same: the same log lines
# (in any order: the test-mode ad SDKs' threads may interleave; the frame a screenshot is taken at
# may differ by the transfer's real time, so its line is left out) and the same stored add-on.
#   scripts/arm64-first-run.sh X86_64_APP ARM64_APP
set -euo pipefail
x86=$(realpath "$1")
arm=$(realpath "$2")
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # NAME PROGRAM...
  local dir="$work/$1"
  shift
  mkdir -p "$dir/device/storage/emulated/0/Android/data/com.mojang.minecraftpe"
  (cd "$dir" && "$@" "$repo/examples/demo" --script "$repo/examples/demo/first-run.script" --data-dir "$dir/data" \
    --device-root "$dir/device" --opener true --ad-auto-close 1 --no-progress >"$dir/log" 2>&1) || {
    echo "arm64 first run: the $1 run failed:" >&2
    cat "$dir/log" >&2
    return 1
  }
  grep -v '^Screenshot .* at ' "$dir/log" | sort >"$dir/lines"
}

play x86-64 "$x86" &
x86_run=$!
play arm64 qemu-aarch64-static "$arm"
wait "$x86_run"
grep -qx 'event AddonLoader AddonLoader.OnModLoadEnd Success' "$work/arm64/log" ||
  { echo "arm64 first run: no Success" >&2; exit 1; }
diff "$work/x86-64/lines" "$work/arm64/lines" || { echo "arm64 first run: the logs differ" >&2; exit 1; }
cmp "$work/x86-64/data/demo-addon.mcaddon" "$work/arm64/data/demo-addon.mcaddon"
echo "arm64 first run: the same $(wc -l <"$work/arm64/lines") log lines and the same stored add-on as on x86-64"
