#!/usr/bin/env bash
# Sets up, builds and runs every test: once in an ordinary build and once
# under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

nucleos="$(nproc)"
pantalla=(xvfb-run -a -s "-screen 0 1280x1024x24")

# The tests have build folders of their own, so that they never change the
# settings that scripts/start.sh builds with. The tests follow whatever
# administrator account a build has: the ordinary build has the defaults,
# the sanitizer build one of an operator's, beyond ASCII.
echo "== ordinary build"
cmake -S . -B build-pruebas -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRELO_WERROR=ON \
  -DTAVRELO_ADMIN_DNI=1 -DTAVRELO_ADMIN_PASSWORD=admin
cmake --build build-pruebas -j"$nucleos"
"${pantalla[@]}" ctest --test-dir build-pruebas --output-on-failure -j"$nucleos"

echo "== sanitizer build"
cmake -S . -B build-pruebas-san -DCMAKE_BUILD_TYPE=Debug -DTAVRELO_SANITIZE=ON -DTAVRELO_WERROR=ON \
  -DTAVRELO_ADMIN_DNI=12345678 "-DTAVRELO_ADMIN_PASSWORD=una clave ñ€"
cmake --build build-pruebas-san -j"$nucleos"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Every test runs with leak detection. The toolkit keeps caches of its own
# alive until exit: fugas.supp names them for the window tests, whose leak
# stacks need the slow unwinder to reach the toolkit's own frames.
# The check of the password setting builds nothing here that the ordinary
# run did not, so it runs there only.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  ctest --test-dir build-pruebas-san --output-on-failure -j"$nucleos" -LE 'gui|e2e|ajustes'
ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
LSAN_OPTIONS=suppressions="$PWD/app/tests/fugas.supp" \
  "${pantalla[@]}" ctest --test-dir build-pruebas-san --output-on-failure -j"$nucleos" -L 'gui|e2e'
