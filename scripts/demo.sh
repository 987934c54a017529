#!/usr/bin/env bash
# Builds the app and runs it headless on its built-in demo: installs the demo add-on from the
# packaged assets into a fresh data directory, then opens it with a stand-in game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target addon-app
demo=$(mktemp -d)
mkdir -p "$demo/assets" "$demo/device/storage/emulated/0/Android/data/com.mojang.minecraftpe"
cp examples/demo/assets/demo-addon.mcaddon "$demo/assets/"
# The desktop has no game to import the add-on: a stand-in opener prints what it was given.
printf '#!/bin/sh\necho "game opener received: $1"\n' > "$demo/open-in-game"
chmod +x "$demo/open-in-game"
./build/release/src/addon-app --headless --data-dir "$demo/data" --assets-dir "$demo/assets" \
  --device-root "$demo/device" --opener "$demo/open-in-game" --addon demo-addon.mcaddon --open "$@"
