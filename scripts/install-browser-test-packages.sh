#!/usr/bin/env bash
# Installs the browser tests' npm packages, pinned by web/package-lock.json, once per checkout:
# ctest --preset web needs them, the download does not. npm itself comes with the Debian
# packages (scripts/install-prerequisites.sh).
set -euo pipefail

# npm ci writes node_modules/.package-lock.json last; one newer than the lockfile means the
# pinned packages are in place.
web="$(dirname "$0")/../web"
if [ ! "$web/node_modules/.package-lock.json" -nt "$web/package-lock.json" ]; then
    echo "Installing the browser tests' npm packages (npm ci in web/)"
    (cd "$web" && npm ci --no-audit --no-fund)
fi
