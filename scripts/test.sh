#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Builds everything and runs every test: the format check, the unit and
# widget tests under AddressSanitizer and UndefinedBehaviorSanitizer with
# warnings as errors, the installed package with an example host built
# against it, the API reference (no undocumented declaration), the native
# dialog test under Wine, and a short fuzzing run.
# Ends by naming every step that failed.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || { echo "FAILED: set-up (installing packages)"; exit 1; }

failed=()
jobs=$(nproc)
root=$PWD

echo "== format check"
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror; then
  failed+=("format check (run clang-format -i on the files above)")
fi

echo "== licences (reuse lint)"
# Every file names its licence and copyright, in itself or in .reuse/dep5.
if ! reuse lint; then
  failed+=("licences (add the SPDX lines above, or the file to .reuse/dep5)")
fi

echo "== unit and widget tests (sanitizers)"
if ! cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTD_SANITIZE=ON -DTD_WARNINGS_AS_ERRORS=ON >/dev/null; then
  failed+=("configuring the sanitizer build")
elif ! cmake --build build/asan -j "$jobs"; then
  failed+=("building the sanitizer build")
elif ! (cd build/asan && QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" ctest --output-on-failure --timeout 120 -j "$jobs"); then
  failed+=("unit and widget tests")
fi

echo "== API reference (Doxygen)"
# Fails on any warning, an undocumented declaration of the installed headers
# among them; the reference is written to build/asan/api-docs/html.
if ! cmake --build build/asan --target api-docs; then
  failed+=("API reference (document the declarations named above)")
fi

echo "== install and example host"
scripts/install-test.sh || failed+=("install and example host")

echo "== ABI of the shared libraries against abi/"
scripts/abi-check.sh || failed+=("ABI check (abidiff against the baseline in abi/)")

echo "== Debian package"
scripts/package-test.sh || failed+=("Debian package (lintian, unpacked, example host)")

if [[ -x scripts/wine-test.sh ]]; then
  echo "== native task dialog under Wine"
  scripts/wine-test.sh || failed+=("native task dialog test under Wine")
fi

if [[ -x scripts/fuzz.sh ]]; then
  echo "== fuzzing"
  scripts/fuzz.sh "${FUZZ_SECONDS:-15}" || failed+=("fuzzing")
fi

if ((${#failed[@]})); then
  for step in "${failed[@]}"; do
    echo "FAILED: $step"
  done
  exit 1
fi
echo "All steps passed."
