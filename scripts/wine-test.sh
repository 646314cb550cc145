#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# The native task dialog test: cross-builds the component core and the Windows
# test program with MinGW-w64, runs the program under Wine on a virtual X
# display in a fresh Wine prefix, and prints "N passed, N failed". Exits
# non-zero on any failure, crash or timeout.
#
# Needs the Debian packages g++-mingw-w64-x86-64, cmake, ninja-build, wine,
# wine64, xvfb and xauth.
#
# Environment: TD_WINE_BUILD_DIR (default build-mingw in the repository),
# TD_WINE_TIMEOUT (seconds for the whole Wine run, default 240).
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TD_WINE_BUILD_DIR:-$root/build-mingw}
run_timeout=${TD_WINE_TIMEOUT:-240}
build_timeout=1200

fail_setup() {
    echo "wine-test: $1" >&2
    echo "0 passed, 1 failed"
    exit 1
}

for tool in x86_64-w64-mingw32-g++ cmake ninja xvfb-run xauth timeout; do
    command -v "$tool" >/dev/null 2>&1 || fail_setup "$tool is missing"
done
if command -v wine64 >/dev/null 2>&1; then
    wine=$(command -v wine64)
elif [ -x /usr/lib/wine/wine64 ]; then
    wine=/usr/lib/wine/wine64 # Debian keeps the 64-bit loader off the PATH
elif command -v wine >/dev/null 2>&1; then
    wine=$(command -v wine)
else
    fail_setup "wine is missing"
fi
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

# Build.
mkdir -p "$build" || fail_setup "cannot create $build"
timeout "$build_timeout" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DTD_WITH_QT=OFF -DBUILD_TESTING=ON \
    >"$build/configure.log" 2>&1 || { cat "$build/configure.log" >&2; fail_setup "configuring the MinGW build failed"; }
timeout "$build_timeout" ninja -C "$build" wine_native >&2 || fail_setup "building the Windows test program failed"
program="$build/tests/wine/wine_native.exe"

# A prefix of our own, removed with every process that ran in it.
prefix=$(mktemp -d "${TMPDIR:-/tmp}/td-wine.XXXXXX") || fail_setup "cannot create a Wine prefix folder"
output="$prefix.out"
cleanup() {
    WINEPREFIX="$prefix" "$wineserver" -k >/dev/null 2>&1
    rm -rf "$prefix" "$output"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installer prompts in a fresh prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINELOADER="$wine"

# The program's dialogs close themselves; the timeout catches one that does not.
timeout -k 10 "$run_timeout" xvfb-run -a sh -c '
    "$1" wineboot -i >/dev/null 2>&1
    "$1" "$2"
    status=$?
    "$3" -k
    exit $status
' wine-test "$wine" "$program" "$wineserver" >"$output" 2>/dev/null
status=$?

tr -d '\r' <"$output" | grep -E '^(PASS|FAIL|INFO) '
passed=$(tr -d '\r' <"$output" | grep -c '^PASS ')
failed=$(tr -d '\r' <"$output" | grep -c '^FAIL ')
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "FAIL the Wine run timed out after ${run_timeout} s"
    failed=$((failed + 1))
elif ! tr -d '\r' <"$output" | grep -q '^done$'; then
    echo "FAIL the test program stopped early (status $status)"
    failed=$((failed + 1))
elif [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then
    echo "FAIL the test program exited with status $status"
    failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
