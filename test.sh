#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Arguments go to CTest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages packages.txt
build release
ctest --preset release -j "$(nproc)" "$@"
