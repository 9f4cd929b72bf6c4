#!/usr/bin/env bash
# Sets up, builds and starts Tavrelo. Extra arguments go to CMake, e.g.
#   bash scripts/start.sh -DTAVRELO_ADMIN_DNI=12345678 -DTAVRELO_ADMIN_PASSWORD=secreto
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j"$(nproc)" --target tavrelo
exec ./build/app/tavrelo
