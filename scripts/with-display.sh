#!/usr/bin/env bash
# Runs one test program on an X display of its own. GUI tests move the
# keyboard focus between windows; on a shared display two tests running at
# once would take the focus from each other.
set -u
if ! command -v Xvfb >/dev/null; then exec "$@"; fi
fifo_dir="$(mktemp -d /tmp/lumidex-xvfb.XXXXXX)"
mkfifo "$fifo_dir/fd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo_dir/fd" >"$fifo_dir/log" 2>&1 &
xvfb=$!
read -r -t 20 num <"$fifo_dir/fd" || { echo "with-display: Xvfb did not start" >&2; cat "$fifo_dir/log" >&2; kill "$xvfb" 2>/dev/null; exit 1; }
export DISPLAY=":$num" QT_QPA_PLATFORM=xcb
# No test needs a session bus. Left unset, the accessibility bridge asks
# libdbus for one, which starts dbus-launch against this display where it is
# installed; that start can hang and take the whole test with it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$fifo_dir/no-session-bus"
# Mesa unloads its software driver when the display closes, before the leak
# check runs; its own leaks would then show under no module name, where no
# suppression can name them. Keeping the driver loaded lets scripts/lsan.supp
# match them. It renders on one thread: the leak check stops every thread at
# exit, and the renderer's own threads only slow it down there.
swrast="$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n1 || true)"
export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"
if [[ -n "$swrast" ]]; then
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    LD_PRELOAD="$swrast${LD_PRELOAD:+:$LD_PRELOAD}" "$@"
else
  "$@"
fi
rc=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$fifo_dir"
exit $rc
