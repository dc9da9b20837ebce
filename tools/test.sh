#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test (the window tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
