#!/usr/bin/env bash
# Sets up, builds and runs every test: once in an ordinary build and once
# under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

nucleos="$(nproc)"
pantalla=(xvfb-run -a -s "-screen 0 1280x1024x24")

echo "== ordinary build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRELO_WERROR=ON
cmake --build build -j"$nucleos"
"${pantalla[@]}" ctest --test-dir build --output-on-failure -j"$nucleos"

echo "== sanitizer build"
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DTAVRELO_SANITIZE=ON -DTAVRELO_WERROR=ON
cmake --build build-san -j"$nucleos"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The register's own tests run with leak detection; the toolkit keeps caches
# of its own alive until exit, so the window tests run without it.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  ctest --test-dir build-san --output-on-failure -j"$nucleos" -LE 'gui|e2e'
ASAN_OPTIONS=detect_leaks=0 \
  "${pantalla[@]}" ctest --test-dir build-san --output-on-failure -j"$nucleos" -L 'gui|e2e'
