#!/usr/bin/env bash
# Sets everything up and runs orqlog on the bundled example project.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build
build/app/orqlog demo
