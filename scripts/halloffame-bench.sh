#!/usr/bin/env bash
# Load benchmark of the hall-of-fame server: 50 clients registering distinct results on the loopback
# address, first with SQLite (WAL, a sync at every commit), then with a private PostgreSQL server started
# for the run. Prints the accepted registrations per second of every round and their median.
#   scripts/halloffame-bench.sh [build folder] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
ROUNDS=${2:-5}
cmake --build "$BUILD_DIR" -j"$(nproc)" --target tycorra-halloffame tycorra-halloffame-load >/dev/null

work=$(mktemp -d /tmp/tycorra-hof-bench.XXXXXX)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  [ -n "${pg_dir:-}" ] && scripts/halloffame-postgres.sh stop "$pg_dir" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A throw-away secret: the benchmark's results are never kept.
head -c 24 /dev/urandom | base64 > "$work/secret"

run() {  # name, server options...
  local name=$1
  shift
  rm -f "$work/port"
  "$BUILD_DIR/bin/tycorra-halloffame" --port 0 --port-file "$work/port" --secret-file "$work/secret" \
    --rate-limit 0 --workers 32 "$@" 2>"$work/server.log" &
  server_pid=$!
  for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
  echo "== $name"
  "$BUILD_DIR/bin/tycorra-halloffame-load" --port "$(cat "$work/port")" --secret-file "$work/secret" \
    --clients 50 --per-client 200 --rounds "$ROUNDS"
  kill "$server_pid"
  wait "$server_pid" || true
  server_pid=""
}

run "SQLite (WAL, synchronous=FULL)" --database "$work/halloffame.sqlite"
pg_dir=$(mktemp -d /tmp/tycorra-hof-bench-pg.XXXXXX)
connection=$(scripts/halloffame-postgres.sh start "$pg_dir")
run "PostgreSQL $(psql "$connection" -Atc 'SHOW server_version')" --postgres "$connection"
