#!/usr/bin/env bash
# Load benchmark of the hall-of-fame server: 50 clients registering distinct results on the loopback
# address, first with SQLite (WAL, a sync at every commit), then with a private PostgreSQL server started
# for the run, and then behind nginx (the installed site file, its rate limits lifted) on that PostgreSQL:
# one server process against two. Prints the accepted registrations per second of every round, their
# median, and the ratio of two processes to one. Everything it starts it stops.
#   scripts/halloffame-bench.sh [build folder] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
ROUNDS=${2:-5}
cmake --build "$BUILD_DIR" -j2 --target tycorra-halloffame tycorra-halloffame-load >/dev/null

work=$(mktemp -d /tmp/tycorra-hof-bench.XXXXXX)
chmod 755 "$work"
pids=()
pg_dir=""
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; done
  [ -n "$pg_dir" ] && scripts/halloffame-postgres.sh stop "$pg_dir" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A throw-away secret: the benchmark's results are never kept.
head -c 24 /dev/urandom | base64 > "$work/secret"

start_server() {  # port, server options...; the port 0 picks one; the port taken is left in $port
  port=$1
  shift
  rm -f "$work/port"
  "$BUILD_DIR/bin/tycorra-halloffame" --port "$port" --port-file "$work/port" --secret-file "$work/secret" \
    --rate-limit 0 --page-rate-limit 0 --connections-per-address 0 --workers 32 "$@" 2>>"$work/server.log" &
  pids+=($!)
  for _ in $(seq 200); do [ -s "$work/port" ] && break; sleep 0.1; done
  port=$(cat "$work/port")
}

stop_all() {
  [ -s "$work/nginx-error.log" ] && sort "$work/nginx-error.log" | sed "s/^[0-9/: ]*//" | cut -c1-160 | sort | uniq -c | sort -rn | head -3 >&2 && : >"$work/nginx-error.log"
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; done
  pids=()
}

load() {  # name, port
  echo "== $1"
  "$BUILD_DIR/bin/tycorra-halloffame-load" --port "$2" --secret-file "$work/secret" --clients 50 --per-client 200 \
    --rounds "$ROUNDS" | tee "$work/last"
}

median() { sed -n 's/^median: \([0-9]*\) .*/\1/p' "$work/last"; }

# nginx on the loopback address in front of the given server ports, with the site file the server installs.
start_nginx() {  # ports...
  local upstreams=""
  for p in "$@"; do upstreams="$upstreams;127.0.0.1:$p"; done
  [ -f "$work/tls.pem" ] || openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost \
    -keyout "$work/tls.key" -out "$work/tls.pem" 2>/dev/null
  cmake -DOUTPUT="$work/site.conf" -DHTTP_LISTEN=127.0.0.1:$nginx_port -DHTTPS_LISTEN=127.0.0.1:$((nginx_port + 1)) \
    -DSERVER_NAME=localhost -DTLS_CERTIFICATE="$work/tls.pem" -DTLS_KEY="$work/tls.key" -DUPSTREAMS="${upstreams#;}" \
    -DREGISTRATION_RATE=1000000r/s -DPAGE_RATE=1000000r/s -DCONNECTIONS_PER_ADDRESS=1000 -DBURST=100000 \
    -P packaging/server/NginxSite.cmake
  cat > "$work/nginx.conf" <<CONF
daemon off;
worker_processes 1;
pid $work/nginx.pid;
error_log $work/nginx-error.log warn;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/body;
  proxy_temp_path $work/proxy;
  fastcgi_temp_path $work/fastcgi;
  uwsgi_temp_path $work/uwsgi;
  scgi_temp_path $work/scgi;
  include $work/site.conf;
}
CONF
  nginx -p "$work/" -e "$work/nginx-error.log" -c "$work/nginx.conf" &
  pids+=($!)
  for _ in $(seq 100); do (exec 3<>/dev/tcp/127.0.0.1/$nginx_port) 2>/dev/null && break; sleep 0.1; done
}

start_server 0 --database "$work/halloffame.sqlite"
load "SQLite (WAL, synchronous=FULL), one process" "$port"
stop_all

pg_dir=$(mktemp -d /tmp/tycorra-hof-bench-pg.XXXXXX)
connection=$(scripts/halloffame-postgres.sh start "$pg_dir")
version=$(psql "$connection" -Atc 'SHOW server_version')
start_server 0 --postgres "$connection"
load "PostgreSQL $version, one process" "$port"
stop_all

nginx_port=$((20000 + RANDOM % 20000))
first=$((nginx_port + 2))
start_server $first --postgres "$connection"
start_nginx $first
load "PostgreSQL $version, one process behind nginx" "$nginx_port"
one=$(median)
stop_all

start_server $first --postgres "$connection"
start_server $((first + 1)) --postgres "$connection"
start_nginx $first $((first + 1))
load "PostgreSQL $version, two processes behind nginx" "$nginx_port"
two=$(median)
stop_all
echo "two processes against one behind nginx: $(awk "BEGIN { printf \"%.2f\", $two / $one }")"
