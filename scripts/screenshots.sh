#!/usr/bin/env bash
# Screenshots of the demo (examples/demo) drawn by the app's own script and screenshot modes:
#   - for README, in English at 0.4 of the 1080 x 2340 phone, into docs/images/demo-*.png;
#   - for the store, at the phone's full size in every language, into OUT/<language>/ (default
#     OUT: build/screenshots).
# One tour (docs/images/tour.script) takes every page on the way: consent, loading screen, test
# interstitial, the add-on page, the side menu, an install in progress, the installed add-on and
# the consent page brought back from the menu. The add-on comes from a local server on 127.0.0.1
# that pauses halfway, so that the install is caught in progress; nothing leaves this machine.
#
#   bash scripts/screenshots.sh [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$(realpath -m "${1:-build/screenshots}")
app=$root/build/release/src/addon-app
if [ ! -x "$app" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target addon-app
fi

work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
python3 scripts/slow-addon-server.py examples/demo/assets "$work/port" 4 &
server=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || { echo "screenshots: the local add-on server did not start" >&2; exit 1; }
port=$(cat "$work/port")

# tour LANGUAGE_CODE SCALE DIR: one run of the tour, its pictures into DIR.
tour() {
  local run=$work/$1-$2
  mkdir -p "$run/device/storage/emulated/0/Android/data/com.mojang.minecraftpe" "$3"
  (cd "$3" && "$app" "$root/examples/demo" --script "$root/docs/images/tour.script" \
      --language "$1" --scale "$2" --ad-auto-close 4 --server "http://127.0.0.1:$port" --data-dir "$run/data" \
      --device-root "$run/device" --opener true --browser true --no-progress > "$run/log" 2>&1) || {
    echo "screenshots: the $1 tour failed:" >&2
    tail -20 "$run/log" >&2
    exit 1
  }
  echo "screenshots: $1 at scale $2 -> $3"
}

tour en 0.4 "$root/docs/images"
for lang in en pt id; do
  tour "$lang" 1 "$out/$lang"
done
