#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer (and as Release, to see that it compiles), and runs
# the whole test suite: GUI tests on an Xvfb display with Mesa's software
# renderer, database tests on SQLite and on a throw-away PostgreSQL server.
set -euo pipefail
cd "$(dirname "$0")"
root="$PWD"
bash scripts/setup.sh

build="$root/build/asan"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLUMIDEX_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

# Every target must also build as Release: without debug code (QT_NO_DEBUG)
# Qt instantiates templates in other places, so a test can compile in the
# Debug tree above and fail here. Built only, not run.
release="$root/build/release"
cmake -S . -B "$release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release" -j "$(nproc)"

# Each run gets its own home, so no real settings or databases are touched.
scratch="$(mktemp -d /tmp/lumidex-test.XXXXXX)"
cleanup() {
  bash "$root/scripts/services.sh" stop "$scratch" || true
  rm -rf "$scratch"
}
trap cleanup EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Every test program gets an Xvfb display of its own (scripts/with-display.sh).
export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 QT_FONT_DPI=96

# Database servers for the tests; exports the variables the tests read.
eval "$(bash "$root/scripts/services.sh" start "$scratch")"
if [[ -z "${LUMIDEX_TEST_PG_HOST:-}" || -z "${LUMIDEX_TEST_ODBC_DRIVER:-}" ]]; then
  echo "test.sh: the PostgreSQL server or its ODBC driver is not available; the database tests need both" >&2
  exit 1
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_odr_violation=0"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
