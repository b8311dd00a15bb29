#!/usr/bin/env bash
# start DIR: starts the servers the database tests use under DIR and prints the
# environment (as shell assignments) that points the tests at them.
# stop DIR: stops them.
#
# The PostgreSQL server is a throw-away one: its own data directory, loopback
# only, a free port, password authentication on TCP (so a wrong password is
# really refused). Only `export` lines go to stdout; everything else goes to
# stderr or to a log file. When no server can be started nothing is exported
# and the PostgreSQL tests skip themselves.
set -euo pipefail
cmd="${1:-}"; dir="${2:-}"
case "$cmd" in
  start|stop) [[ -n "$dir" ]] || { echo "usage: services.sh start|stop DIR" >&2; exit 2; } ;;
  *) echo "usage: services.sh start|stop DIR" >&2; exit 2 ;;
esac

pgbin=/usr/lib/postgresql/15/bin
role=lumidex
# Characters that break a naively built connection string, so the tests show
# that the ODBC path quotes the password.
password='Lx;pw}{=x%9'
database=lumidex_test
odbc_driver="PostgreSQL Unicode"

# Runs a command as the user that owns the server (initdb refuses root).
as_owner() {
  if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi
}

port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

start_pg() {
  [[ -x $pgbin/initdb && -x $pgbin/pg_ctl ]] || { echo "services: no PostgreSQL 15 server binaries" >&2; return 1; }
  if [[ $(id -u) -eq 0 ]] && ! id postgres >/dev/null 2>&1; then
    echo "services: running as root but there is no postgres user" >&2; return 1
  fi
  # DIR is private to the caller, so the data directory lives in a directory
  # of its own that the server's user owns; DIR only remembers where.
  local root
  root="$(as_owner mktemp -d /tmp/lumidex-pg.XXXXXX)"
  echo "$root" >"$dir/pg-root"
  local pwfile="$root/pw"
  as_owner sh -c "umask 077; cat >'$pwfile'" <<<"postgres-$RANDOM$RANDOM"
  as_owner "$pgbin/initdb" -D "$root/data" -U postgres --pwfile="$pwfile" \
    --auth-local=trust --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$root/initdb.log" 2>&1 \
    || { echo "services: initdb failed (see $root/initdb.log)" >&2; return 1; }
  local port tries=0
  while :; do
    port=$((20000 + RANDOM % 20000))
    if ! port_in_use "$port" && as_owner "$pgbin/pg_ctl" -D "$root/data" -l "$root/server.log" -w -t 30 \
         -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$root" start >/dev/null 2>&1; then
      break
    fi
    tries=$((tries + 1))
    ((tries < 5)) || { echo "services: PostgreSQL did not start (see $root/server.log)" >&2; return 1; }
  done
  echo "$port" >"$dir/pg-port"
  local sqlpw=${password//\'/\'\'}
  as_owner "$pgbin/psql" -X -q -v ON_ERROR_STOP=1 -h "$root" -p "$port" -U postgres -d postgres >/dev/null <<SQL
CREATE ROLE $role LOGIN CREATEDB PASSWORD '$sqlpw';
CREATE DATABASE $database OWNER $role ENCODING 'UTF8';
SQL
  # The ODBC driver the tests use must be registered with unixODBC.
  if ! odbcinst -q -d -n "$odbc_driver" >/dev/null 2>&1; then
    local so
    so="$(ls /usr/lib/*/odbc/psqlodbcw.so 2>/dev/null | head -n1)"
    if [[ -n "$so" ]]; then
      printf '[%s]\nDescription=PostgreSQL ODBC driver (Unicode version)\nDriver=%s\n' "$odbc_driver" "$so" >"$dir/odbcinst.ini"
      odbcinst -i -d -f "$dir/odbcinst.ini" >/dev/null 2>&1 || true
    fi
  fi
  printf 'export LUMIDEX_TEST_PG_HOST=%q\n' 127.0.0.1
  printf 'export LUMIDEX_TEST_PG_PORT=%q\n' "$port"
  printf 'export LUMIDEX_TEST_PG_USER=%q\n' "$role"
  printf 'export LUMIDEX_TEST_PG_PASSWORD=%q\n' "$password"
  printf 'export LUMIDEX_TEST_PG_DB=%q\n' "$database"
  if odbcinst -q -d -n "$odbc_driver" >/dev/null 2>&1; then
    printf 'export LUMIDEX_TEST_ODBC_DRIVER=%q\n' "$odbc_driver"
  fi
}

stop_pg() {
  [[ -f "$dir/pg-root" ]] || return 0
  local root
  root="$(cat "$dir/pg-root")"
  [[ "$root" == /tmp/lumidex-pg.* && -d "$root" ]] || return 0
  if [[ -f "$root/data/postmaster.pid" ]]; then
    as_owner "$pgbin/pg_ctl" -D "$root/data" -m immediate -w -t 30 stop >/dev/null 2>&1 || true
  fi
  rm -rf "$root"
  rm -f "$dir/pg-root" "$dir/pg-port"
}

case "$cmd" in
  start)
    mkdir -p "$dir"
    start_pg || { echo "services: PostgreSQL tests will be skipped" >&2; stop_pg; }
    ;;
  stop)
    stop_pg
    ;;
esac
