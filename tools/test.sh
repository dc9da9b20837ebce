#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test (the window tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/build.sh
# Qt WebEngine refuses to run as root with its sandbox on; tests only, never the program itself.
export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
ctest --test-dir build --output-on-failure -j"$(nproc)"
