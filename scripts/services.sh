#!/usr/bin/env bash
# start DIR: starts the servers the database tests use under DIR and prints the
# environment (as shell assignments) that points the tests at them.
# stop DIR: stops them.
set -euo pipefail
cmd="${1:-}"; dir="${2:-}"
case "$cmd" in
  start) : ;;
  stop) : ;;
  *) echo "usage: services.sh start|stop DIR" >&2; exit 2 ;;
esac
