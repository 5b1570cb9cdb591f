#!/usr/bin/env bash
# Installs what is missing, builds in Release, lays out a demo site in
# demo-site/ (ignored by git) when there is none, and serves it.
#   scripts/run.sh [--site DIR] [--port N] [--bind ADDR]
set -euo pipefail
cd "$(dirname "$0")/.."

site=demo-site
port=8080
bind=127.0.0.1
while [ $# -gt 0 ]; do
  case "$1" in
    --site) site="$2"; shift 2 ;;
    --port) port="$2"; shift 2 ;;
    --bind) bind="$2"; shift 2 ;;
    --site=*) site="${1#*=}"; shift ;;
    --port=*) port="${1#*=}"; shift ;;
    --bind=*) bind="${1#*=}"; shift ;;
    -h|--help) sed -n '2,4p' "$0"; exit 0 ;;
    *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

source scripts/deps.sh
ensure_deps

build_dir="${BUILD_DIR:-build/release}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRISVANE_TESTS=OFF \
  -DBRISVANE_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "${BUILD_JOBS:-$(nproc)}"
host="$build_dir/brisvane-host"

if [ ! -e "$site/Setup.asp" ]; then
  # After the build, so that the first administrator's name and password,
  # shown this once, are not lost among its lines.
  "$host" init-site "$site"
fi

# The host says where it listens (and the login page) once it listens, or
# why it cannot.
exec "$host" serve --site "$site" --bind "$bind" --port "$port"
