#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game (its main menu).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
exec build/bin/tycorra "$@"
