#!/usr/bin/env bash
# Builds everything and runs every test: the unit and widget tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the native dialog test
# under Wine, and a short fuzzing run.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1

status=0
jobs=$(nproc)

echo "== unit and widget tests (sanitizers)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTD_SANITIZE=ON >/dev/null || exit 1
cmake --build build/asan -j "$jobs" || exit 1
(cd build/asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 120 -j "$jobs") || status=1

if [[ -x scripts/wine-test.sh ]]; then
  echo "== native task dialog under Wine"
  scripts/wine-test.sh || status=1
fi

if [[ -x scripts/fuzz.sh ]]; then
  echo "== fuzzing"
  scripts/fuzz.sh "${FUZZ_SECONDS:-20}" || status=1
fi

exit $status
