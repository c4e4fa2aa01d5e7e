#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages packages.txt
build release braxo content
exec build/release/braxo
