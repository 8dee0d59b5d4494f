#!/usr/bin/env bash
# Installs the npm packages of the browser tests, of the page's script linter and of the page
# itself (fflate, which the page's build inlines), pinned by web/package-lock.json, once per
# checkout: the web build, ctest --preset web and the eslint quality gate need them. Node.js and npm come with the Debian packages
# (scripts/install-prerequisites.sh); Debian 12's own Node.js is enough.
set -euo pipefail

web="$(dirname "$0")/../web"

# The pinned packages say which Node.js they run on; an older one would only fail later, inside
# the tests, so stop here with what was found and what is needed.
needed=$(sed -n 's/^ *"node": *">=\([0-9][0-9]*\)".*$/\1/p' "$web/package.json")
if ! found=$(node --version 2>/dev/null); then
    echo "No Node.js found: the browser tests need Node.js $needed or newer; Debian 12's own nodejs package (18.20.4) is enough: apt-get install nodejs npm" >&2
    exit 1
fi
found=${found#v}
if [[ "${found%%.*}" -lt "$needed" ]]; then
    echo "Node.js $found is too old: the browser tests need Node.js $needed or newer (web/package.json); Debian 12's own nodejs package (18.20.4) is enough: apt-get install nodejs npm" >&2
    exit 1
fi

# npm ci writes node_modules/.package-lock.json last; one newer than the lockfile means the
# pinned packages are in place.
if [[ ! "$web/node_modules/.package-lock.json" -nt "$web/package-lock.json" ]]; then
    echo "Installing the browser tests' npm packages (npm ci in web/)"
    (cd "$web" && npm ci --no-audit --no-fund)
fi
