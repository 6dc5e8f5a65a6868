#!/usr/bin/env bash
# Fills DIR with a demo installation and loads its rows into the private database server.
# Usage: db/demo-data.sh DIR [--candidates N] [--seed S] [--client-id ID] [--no-photos]
set -euo pipefail
if [ $# -lt 1 ] || [ "${1#-}" != "$1" ]; then
  echo "usage: $0 DIR [--candidates N] [--seed S] [--client-id ID] [--no-photos]" >&2
  exit 2
fi
DIR=$1
shift
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../scripts/lib/setup.sh"

mkdir -p "$DIR"
python3 "$HERE/demo_data.py" --out "$DIR" "$@"
db_client zorve_coun < "$DIR/demo-data.sql"
echo "Demo data loaded. Program folder: $DIR/Exe (ZORVE_PROGRAM_DIR), centre log folder: $DIR/QV (ZORVE_CENTRE_DIR)"
