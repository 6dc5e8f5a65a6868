# Shared by scripts/test and scripts/demo: packages, build, private database server.
# Sourced, not run.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD_DIR=${ZORVE_BUILD_DIR:-$ROOT/build}

# Packages needed to build and run everything (tests included).
BUILD_PACKAGES="cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev \
 unixodbc-dev unixodbc odbc-mariadb mariadb-server mariadb-client libmariadb-dev \
 libxlsxwriter-dev libssl-dev zlib1g-dev python3 fonts-crosextra-carlito \
 fonts-roboto cups-client poppler-utils python3-uno xvfb xauth"

package_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# The documents need LibreOffice Writer itself: python3-uno brings soffice without it, and that
# soffice cannot load a text document. Tests take either Writer (the headless one by default);
# the demo wants the desktop one, and Calc to show the list reports' workbooks.
word_processor_packages() {
  if [ "${1:-}" = desktop ]; then
    echo libreoffice-writer libreoffice-calc libreoffice-gtk3
  elif package_installed libreoffice-writer; then
    echo libreoffice-writer
  else
    echo libreoffice-writer-nogui
  fi
}

apt_updated=0
install_missing() {
  local missing=()
  for p in "$@"; do
    package_installed "$p" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" != 0 ]; then
    echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
    return 1
  fi
  # Package scripts must not see an ODBCSYSINI of ours: odbc-mariadb's runs odbcinst, which
  # fails on a folder that does not exist yet and leaves the driver unconfigured.
  # A run cut short earlier may have left packages unpacked but not configured.
  if [ -n "$(dpkg --audit 2>/dev/null)" ]; then
    env -u ODBCSYSINI DEBIAN_FRONTEND=noninteractive dpkg --configure -a || return 1
  fi
  if [ $apt_updated = 0 ]; then
    apt-get update -qq || return 1
    apt_updated=1
  fi
  env -u ODBCSYSINI DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Everything the route needs, in one apt run so the word processor and the scripting bridge
# agree on one LibreOffice core. Route: "desktop" for the demo, nothing for the tests.
install_packages() {
  # shellcheck disable=SC2046
  install_missing $BUILD_PACKAGES $(word_processor_packages "${1:-}")
}

# Builds every target, or only those named (the demo builds the program alone).
build_project() {
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  # ZORVE_CMAKE_ARGS: further CMake arguments, split at blanks (-DZORVE_SANITIZE=ON).
  # shellcheck disable=SC2086
  cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${ZORVE_BUILD_TYPE:-RelWithDebInfo} \
    ${ZORVE_CMAKE_ARGS:-} >/dev/null || return 1
  cmake --build "$BUILD_DIR" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}" -- --no-print-directory || return 1
}

# ---- private MariaDB server on loopback ---------------------------------
# The server runs as the mysql user, which cannot enter a checkout inside a private folder (root's
# home, any 0700 folder), and a socket path longer than 107 bytes cannot be bound: so its data and
# socket live in a short folder of their own, named after this build folder, so that two checkouts
# on one machine never share a server. ZORVE_DB_DIR overrides the folder.
db_state_dir() {
  local key; key=$(printf '%s' "$BUILD_DIR" | sha1sum | cut -c1-12)
  echo "${ZORVE_DB_DIR:-/var/tmp/zorve-db-$key}"
}
DB_DIR=$(db_state_dir)
DB_ADMIN_PASSWORD='Quorval$2041'
# MySQL 8's default modes: a statement that only MariaDB's looser default accepts fails here.
DB_SQL_MODE=ONLY_FULL_GROUP_BY,STRICT_TRANS_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION

# Root runs the server as mysql; anybody else runs it as himself, and signs in to it under his
# own name.
db_os_user() {
  if [ "$(id -u)" = 0 ]; then echo mysql; else id -un; fi
}

free_port() {
  python3 - <<'PY'
import socket
s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()
PY
}

db_client() {
  mariadb --no-defaults --protocol=socket -S "$DB_DIR/mysqld.sock" -u"$(id -un)" "$@"
}

db_failed() {
  echo "The private database server did not start: $1 failed; see $2" >&2
  return 1
}

# The server's temporary files (on-disk temporary tables, sort files) go to a folder of its
# own, never the machine's shared /tmp, where another user's cleaning removed them in the
# middle of a large insert. Made again, owner and mode set, before every start.
db_tmp_dir() { echo "$DB_DIR/tmp"; }

prepare_db_tmp_dir() {
  local tmp; tmp=$(db_tmp_dir)
  { mkdir -p "$tmp" && chown "$(db_os_user):" "$tmp" && chmod 0700 "$tmp"; } 2>"$DB_DIR/tmpdir.log" \
    || db_failed "preparing the temporary folder $tmp" "$DB_DIR/tmpdir.log"
}

# Starts the server on the data and port of the last start_private_db.
run_private_db() {
  local port; port=$(cat "$DB_DIR/port" 2>/dev/null) \
    || { echo "No private database server was set up in $DB_DIR." >&2; return 1; }
  prepare_db_tmp_dir || return 1
  mariadbd --no-defaults --datadir="$DB_DIR/data" --user="$(db_os_user)" \
    --bind-address=127.0.0.1 --port="$port" --socket="$DB_DIR/mysqld.sock" \
    --pid-file="$DB_DIR/mysqld.pid" --log-error="$DB_DIR/error.log" --tmpdir="$(db_tmp_dir)" \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
    --innodb-buffer-pool-size=512M --innodb-flush-log-at-trx-commit=2 \
    --skip-name-resolve --max-connections=200 \
    --sql-mode="$DB_SQL_MODE" </dev/null >>"$DB_DIR/mariadbd.out" 2>&1 &
  for _ in $(seq 1 60); do
    db_client -e "select 1" >/dev/null 2>&1 && return 0
    kill -0 $! 2>/dev/null || break
    sleep 0.5
  done
  db_client -e "select 1" >/dev/null 2>&1 || db_failed "starting the server (mariadbd)" "$DB_DIR/error.log"
}

start_private_db() {
  stop_private_db
  rm -rf "$DB_DIR"
  local user; user=$(db_os_user)
  { mkdir -p "$DB_DIR/data" && chmod 0700 "$DB_DIR" && chown -R "$user:" "$DB_DIR"; } \
    2>"/tmp/zorve-db-dir.$$.log" \
    || db_failed "preparing the data folder $DB_DIR" "/tmp/zorve-db-dir.$$.log" || return 1
  rm -f "/tmp/zorve-db-dir.$$.log"
  prepare_db_tmp_dir || return 1
  # Its bootstrap server takes its temporary folder from TMPDIR.
  TMPDIR=$(db_tmp_dir) mariadb-install-db --no-defaults --datadir="$DB_DIR/data" --user="$user" \
    --auth-root-authentication-method=socket --auth-root-socket-user="$(id -un)" \
    >"$DB_DIR/install.log" 2>&1 \
    || db_failed "creating the data folder (mariadb-install-db)" "$DB_DIR/install.log" || return 1
  free_port >"$DB_DIR/port" || return 1
  run_private_db || return 1
  db_client >"$DB_DIR/setup.log" 2>&1 <<SQL \
    || db_failed "creating the database and its users" "$DB_DIR/setup.log" || return 1
create database if not exists zorve_coun character set utf8mb4 collate utf8mb4_general_ci;
create user if not exists 'admin'@'127.0.0.1' identified by '$DB_ADMIN_PASSWORD';
create user if not exists 'admin'@'localhost' identified by '$DB_ADMIN_PASSWORD';
grant all on *.* to 'admin'@'127.0.0.1' with grant option;
grant all on *.* to 'admin'@'localhost' with grant option;
flush privileges;
SQL
  export ZORVE_DB_SERVER="127.0.0.1:$(cat "$DB_DIR/port")"
  export ZORVE_DB_SOCKET="$DB_DIR/mysqld.sock"
  # What tests need to stop, start or restart this server under a running program.
  export ZORVE_DB_DIR="$DB_DIR"
  export ZORVE_DB_CTL="$ROOT/scripts/lib/private-db"
  echo "Private MariaDB server on $ZORVE_DB_SERVER (data in $DB_DIR)"
}

load_schema() {
  db_client zorve_coun < "$ROOT/db/schema.sql"
}

stop_private_db() {
  if [ -f "$DB_DIR/mysqld.pid" ]; then
    local pid; pid=$(cat "$DB_DIR/mysqld.pid" 2>/dev/null)
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid"
      for _ in $(seq 1 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
    fi
    rm -f "$DB_DIR/mysqld.pid"
  fi
}

# The program finds the MariaDB driver under the name its connection string uses. Exported
# only where the program and the tests run, never while packages are being installed.
use_build_odbc() {
  export ODBCSYSINI="$BUILD_DIR/odbc"
}

# ---- PDF printer for the demo ---------------------------------------------
# The documents print through lp on the default printer. A machine without one gets a CUPS
# queue that writes each job as a PDF file (cups-pdf: into ~/PDF of the user who printed).
printer_scheduler_running() {
  LC_ALL=C lpstat -r 2>/dev/null | grep -q "^scheduler is running"
}

default_printer() {
  LC_ALL=C lpstat -d 2>/dev/null | sed -n 's/^system default destination: *//p'
}

pdf_queue() {
  LC_ALL=C lpstat -v 2>/dev/null | sed -n 's|^device for \([^:]*\): cups-pdf:/.*|\1|p' | head -n1
}

# Where the PDF queue puts the files of the user running this script (its setting names
# ${HOME} and ${USER} literally).
# shellcheck disable=SC2016
pdf_output_dir() {
  local home out
  home=$(getent passwd "$(id -un)" | cut -d: -f6)
  out=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null)
  out=${out:-'${HOME}/PDF'}
  out=${out//'${HOME}'/$home}
  echo "${out//'${USER}'/$(id -un)}"
}

report_printer() {
  local printer; printer=$(default_printer)
  if [ -n "$printer" ] && LC_ALL=C lpstat -v "$printer" 2>/dev/null | grep -q ': cups-pdf:/'; then
    echo "Documents print on the PDF printer $printer: the files land in $(pdf_output_dir)."
  else
    echo "Documents print on the default printer $printer."
  fi
}

setup_pdf_printer() {
  # A running printing system with a default printer belongs to the machine: leave it alone.
  if printer_scheduler_running && [ -n "$(default_printer)" ]; then
    report_printer
    return 0
  fi
  install_missing cups || return 1
  if ! printer_scheduler_running; then
    # No service manager in a container: start the scheduler itself. It goes to the
    # background and stays, like the service it stands in for.
    cupsd || { echo "The printing scheduler (cupsd) could not be started." >&2; return 1; }
    for _ in $(seq 1 40); do printer_scheduler_running && break; sleep 0.25; done
    printer_scheduler_running || { echo "The printing scheduler (cupsd) did not come up." >&2; return 1; }
  fi
  # With the scheduler up, the driver's own install adds a PDF queue (and makes it the
  # default when there is none); without it, it waits ten seconds and adds nothing.
  install_missing printer-driver-cups-pdf || return 1
  local queue; queue=$(pdf_queue)
  if [ -z "$queue" ]; then
    queue=PDF
    local n=0
    while lpstat -p "$queue" >/dev/null 2>&1; do n=$((n + 1)); queue=PDF$n; done
    local size; size=$(paperconf 2>/dev/null) || size=a4
    lpadmin -p "$queue" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
      -o printer-is-shared=no -o PageSize="$size" || return 1
  fi
  # A queue left from an earlier install was stopped when the scheduler found no driver.
  cupsenable "$queue" && cupsaccept "$queue" || return 1
  [ -n "$(default_printer)" ] || lpadmin -d "$queue" || return 1
  report_printer
}
