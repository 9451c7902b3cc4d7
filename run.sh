#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the sample game.
# Arguments go to the player, for example: ./run.sh --screen 1280x720
set -euo pipefail
cd "$(dirname "$0")"

deps/install.sh
cmake --preset release
cmake --build --preset release
exec build/release/bin/velk build/release/sample "$@"
