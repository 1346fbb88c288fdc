#!/usr/bin/env bash
# A private PostgreSQL server for the hall-of-fame tests and benchmarks: its data and its socket live in
# one folder, it opens no TCP port, and it is stopped with the same folder.
#   scripts/halloffame-postgres.sh start DIR     prints the connection string
#   scripts/halloffame-postgres.sh restart DIR   a fast restart: every connection is cut
#   scripts/halloffame-postgres.sh stop DIR
set -euo pipefail
action=${1:?start or stop}
dir=${2:?folder}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$bin/pg_ctl" ] || { echo "PostgreSQL is not installed (scripts/install-deps.sh --tests)" >&2; exit 1; }

# PostgreSQL refuses to run as root: as root, the cluster belongs to the postgres user.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case "$action" in
  start)
    mkdir -p "$dir"
    chmod 700 "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
    if [ ! -f "$dir/data/PG_VERSION" ]; then
      as_owner "$bin/initdb" -D "$dir/data" -U postgres -A trust -E UTF8 --locale=C >"$dir/initdb.log"
    fi
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c max_connections=200" start >/dev/null
    echo "host=$dir dbname=postgres user=postgres"
    ;;
  restart)
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -m fast -w -t 60 restart >/dev/null
    ;;
  stop)
    # A server left over from an interrupted run may already be gone.
    if [ -f "$dir/data/postmaster.pid" ]; then as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true; fi
    # Only a folder this script made is removed.
    if [ -f "$dir/data/PG_VERSION" ]; then
      rm -rf "$dir/data" "$dir/initdb.log" "$dir/server.log"
      rmdir "$dir" 2>/dev/null || true
    fi
    ;;
  *)
    echo "usage: $0 start|restart|stop DIR" >&2
    exit 2
    ;;
esac
