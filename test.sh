#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs every test of it.
# Arguments go to ctest, for example: ./test.sh -L core
set -euo pipefail
cd "$(dirname "$0")"

deps/install.sh
cmake --preset release
cmake --build --preset release
ctest --preset release "$@"
