#!/usr/bin/env bash
# Sets up a fresh machine, builds the program with the sample question bank and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/build.sh
exec build/quorvane/quorvane
