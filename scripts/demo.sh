#!/usr/bin/env bash
# Builds the app and runs it on its demo (examples/demo): in a window when there is a display,
# else headless, playing the demo's first run (consent, loading screen, an ad, install, open) and
# printing the app's log; a stand-in for the game receives the opened file. Extra arguments go to
# the app.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target addon-app
work=$(mktemp -d)
mkdir -p "$work/device/storage/emulated/0/Android/data/com.mojang.minecraftpe"
# The desktop has no game to import the add-on: a stand-in opener prints what it was given.
printf '#!/bin/sh\necho "game opener received: $1"\n' > "$work/open-in-game"
chmod +x "$work/open-in-game"
common=(--data-dir "$work/data" --device-root "$work/device" --opener "$work/open-in-game")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/src/addon-app examples/demo "${common[@]}" "$@"
fi
echo "No display: playing the demo's first run headless (examples/demo/first-run.script)."
cd "$work"
"$OLDPWD/build/release/src/addon-app" "$OLDPWD/examples/demo" --script "$OLDPWD/examples/demo/first-run.script" \
  --ad-auto-close 1 "${common[@]}" "$@"
echo "The last frame is in $work/demo-after-install.png"
