#!/usr/bin/env bash
# shellcheck disable=SC2317  # functions called from traps
# Runs a command against a private CUPS server whose default queue writes PDF files.
#
#   tests/cups/with_cups.sh [--no-queue | --down] [--] COMMAND [ARG...]
#   tests/cups/with_cups.sh --install     only install the packages (before a timed test run)
#
#   (default)   server running, queue "eisheet-pdf" is its default printer
#   --no-queue  server running, no printer at all
#   --down      no server: CUPS_SERVER points at a socket nobody listens on
#
# COMMAND gets CUPS_SERVER, EISHEET_CUPS_DIR, EISHEET_CUPS_OUT, EISHEET_CUPS_QUEUE,
# EISHEET_CUPS_MODE, EISHEET_CUPS_PID (cupsd, to test a server dying mid-print)
# and EISHEET_CUPS_WAIT (path of wait_drained.sh).
# The exit status is COMMAND's (or 2 for usage, 3 when the server cannot be set up).
#
# Knobs (environment):
#   EISHEET_CUPS_OUT=FILE       where the latest job's PDF goes (default: <tmp>/out/print.pdf)
#   EISHEET_CUPS_PAGE=A4        default page size of the queue
#   EISHEET_CUPS_KEEP=1         keep the temp dir (logs, outputs) after the run
#   EISHEET_CUPS_NO_INSTALL=1   never call apt-get
#   EISHEET_CUPS_PORT=N         also listen on 127.0.0.1:N (handy for a browser or ipptool)

set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
queue=eisheet-pdf
mode=queue

usage() {
  sed -n '3,11p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
}

while [[ $# -gt 0 ]]; do
  case $1 in
    --no-queue) mode=noqueue ;;
    --down) mode=down ;;
    --install) mode=install ;;
    --) shift; break ;;
    -h | --help) usage; exit 0 ;;
    -*) echo "with_cups: unknown option $1" >&2; usage >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
if [[ $# -eq 0 && $mode != install ]]; then
  usage >&2
  exit 2
fi

log() { echo "with_cups: $*" >&2; }
die() { log "$*"; exit 3; }

# --- packages ---------------------------------------------------------------

pkg_missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || echo "$p"
  done
}

ensure_packages() {
  [[ ${EISHEET_CUPS_NO_INSTALL:-} == 1 ]] && return 0
  command -v dpkg-query >/dev/null || return 0
  # cups-daemon: cupsd; cups-client: lpadmin/lpstat; cups-filters: pdftopdf and the PDF PPD.
  local missing
  missing=$(pkg_missing cups-daemon cups-client cups-filters poppler-utils)
  [[ -z $missing ]] && return 0
  [[ $(id -u) -eq 0 ]] || die "missing packages ($missing) and not root to install them"
  log "installing cups cups-filters poppler-utils (missing: ${missing//$'\n'/ })"
  # The package scripts would start the system cupsd; a test run must not leave one behind.
  local policy=/usr/sbin/policy-rc.d made_policy=0
  if [[ ! -e $policy ]]; then
    printf '#!/bin/sh\nexit 101\n' >"$policy" && chmod 0755 "$policy" && made_policy=1
  fi
  local apt=(apt-get -y -q -o DPkg::Lock::Timeout=300 -o Dpkg::Options::=--force-confold)
  local ok=0
  if DEBIAN_FRONTEND=noninteractive "${apt[@]}" install --no-install-recommends \
      cups cups-filters poppler-utils >"$tmp/apt.log" 2>&1; then
    ok=1
  else
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" update >>"$tmp/apt.log" 2>&1 &&
      DEBIAN_FRONTEND=noninteractive "${apt[@]}" install --no-install-recommends \
        cups cups-filters poppler-utils >>"$tmp/apt.log" 2>&1 && ok=1
  fi
  [[ $made_policy -eq 1 ]] && rm -f "$policy"
  if [[ $ok -ne 1 ]]; then
    tail -n 20 "$tmp/apt.log" >&2
    die "apt-get install failed"
  fi
}

# --- cleanup ----------------------------------------------------------------

tmp=
cupsd_pid=
watchdog_pid=

stop_cupsd() {
  [[ -n $cupsd_pid ]] || return 0
  if kill -0 "$cupsd_pid" 2>/dev/null; then
    kill -TERM "$cupsd_pid" 2>/dev/null
    local i
    for ((i = 0; i < 100; i++)); do
      kill -0 "$cupsd_pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$cupsd_pid" 2>/dev/null; then
      log "cupsd $cupsd_pid ignored SIGTERM, killing it"
      kill -KILL "$cupsd_pid" 2>/dev/null
    fi
  fi
  wait "$cupsd_pid" 2>/dev/null
  cupsd_pid=
}

cleanup() {
  local rc=$?
  trap - EXIT INT TERM HUP
  stop_cupsd
  if [[ -n $watchdog_pid ]]; then
    kill "$watchdog_pid" 2>/dev/null
    wait "$watchdog_pid" 2>/dev/null
  fi
  if [[ -n $tmp && -d $tmp ]]; then
    if [[ ${EISHEET_CUPS_KEEP:-} == 1 ]]; then
      rm -f "$tmp/owner.pid" # so later runs do not take it for a stale one
      log "kept $tmp"
    else
      rm -rf -- "$tmp"
    fi
  fi
  exit "$rc"
}
on_signal() {
  if [[ -n $child_pid ]]; then
    kill -TERM "$child_pid" 2>/dev/null
    wait "$child_pid" 2>/dev/null
  fi
  exit "$1"
}
child_pid=
trap cleanup EXIT
trap 'on_signal 130' INT
trap 'on_signal 143' TERM
trap 'on_signal 129' HUP

# Dirs of runs that were killed with SIGKILL (CTest timeouts): their owner is gone.
remove_stale() {
  local d pid
  for d in /tmp/eisheet-cups.*; do
    [[ -f $d/owner.pid ]] || continue
    pid=$(<"$d/owner.pid")
    [[ $pid =~ ^[0-9]+$ ]] || continue
    kill -0 "$pid" 2>/dev/null && continue
    # Only a cupsd that runs on this very dir's config (pids get reused).
    if [[ -f $d/cupsd.pid ]]; then
      pid=$(<"$d/cupsd.pid")
      [[ $pid =~ ^[0-9]+$ ]] && tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | grep -qF "$d/etc/" &&
        kill -KILL "$pid" 2>/dev/null
    fi
    rm -rf -- "$d"
  done
}
remove_stale

# Short fixed base: a unix socket path must stay under 108 bytes.
tmp=$(mktemp -d /tmp/eisheet-cups.XXXXXX) || die "mktemp failed"
echo $$ >"$tmp/owner.pid"
# Filters run as user lp and must reach the spool below.
chmod 0755 "$tmp"

ensure_packages
[[ $mode == install ]] && exit 0

# Clients must see only this server: no user or system default printer overrides.
unset PRINTER LPDEST
mkdir -p "$tmp/client"
export CUPS_SERVERROOT=$tmp/client
# A personal default (lpoptions -d) would hide ours; libcups finds it only through HOME.
if [[ -n ${HOME:-} && -f $HOME/.cups/lpoptions ]]; then
  export XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$HOME/.config}
  export XDG_CACHE_HOME=${XDG_CACHE_HOME:-$HOME/.cache}
  export XDG_DATA_HOME=${XDG_DATA_HOME:-$HOME/.local/share}
  mkdir -p "$tmp/home"
  log "ignoring $HOME/.cups/lpoptions: HOME=$tmp/home for the command"
  export HOME=$tmp/home
fi
export CUPS_SERVER=$tmp/cups.sock
export EISHEET_CUPS_DIR=$tmp
export EISHEET_CUPS_MODE=$mode
export EISHEET_CUPS_WAIT=$here/wait_drained.sh
if [[ $mode == queue ]]; then
  export EISHEET_CUPS_QUEUE=$queue
  out=${EISHEET_CUPS_OUT:-$tmp/out/print.pdf}
  [[ $out == /* ]] || out=$PWD/$out
  [[ $out =~ ^[A-Za-z0-9_./+-]+$ ]] || die "EISHEET_CUPS_OUT must be a plain path: $out"
  mkdir -p "$(dirname "$out")" || die "cannot create $(dirname "$out")"
  rm -f "$out"
  export EISHEET_CUPS_OUT=$out
else
  unset EISHEET_CUPS_QUEUE EISHEET_CUPS_OUT
fi
unset EISHEET_CUPS_PID

# --- server -----------------------------------------------------------------

write_config() {
  local root=$tmp/etc
  mkdir -p "$root/ppd" "$root/ssl" "$tmp/log" "$tmp/spool/tmp" "$tmp/cache" "$tmp/state" "$tmp/bin"
  # Our own ServerBin: the system's programs plus the backend that keeps each job's PDF.
  local d
  for d in cgi-bin daemon driver filter monitor notifier; do
    [[ -e /usr/lib/cups/$d ]] && ln -s "/usr/lib/cups/$d" "$tmp/bin/$d"
  done
  mkdir -p "$tmp/bin/backend"
  # Mode 0700 makes cupsd run the backend as root, so it can write anywhere.
  install -m 0700 "$here/eisheet-pdf-backend" "$tmp/bin/backend/eisheetpdf"

  cat >"$root/cups-files.conf" <<EOF
ServerRoot $root
ServerBin $tmp/bin
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
RequestRoot $tmp/spool
TempDir $tmp/spool/tmp
CacheDir $tmp/cache
StateDir $tmp/state
AccessLog $tmp/log/access_log
ErrorLog $tmp/log/error_log
PageLog $tmp/log/page_log
FileDevice Yes
SystemGroup root
User lp
Group lp
EOF

  {
    echo "Listen $CUPS_SERVER"
    [[ -n ${EISHEET_CUPS_PORT:-} ]] && echo "Listen 127.0.0.1:$EISHEET_CUPS_PORT"
    cat <<'EOF'
LogLevel warn
MaxLogSize 0
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
DefaultShared No
ErrorPolicy abort-job
PreserveJobHistory Yes
PreserveJobFiles No
MaxJobs 0
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  } >"$root/cupsd.conf"
}

start_cupsd() {
  local cupsd
  cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
  [[ -x $cupsd ]] || die "cupsd not found"
  # Own stdio: an inherited pipe would keep CTest waiting after we are gone.
  "$cupsd" -f -c "$tmp/etc/cupsd.conf" -s "$tmp/etc/cups-files.conf" \
    </dev/null >"$tmp/log/cupsd.out" 2>&1 &
  cupsd_pid=$!
  echo "$cupsd_pid" >"$tmp/cupsd.pid"
  export EISHEET_CUPS_PID=$cupsd_pid
  # If this script is killed with SIGKILL the trap cannot run: stop cupsd anyway.
  local me=$$
  (
    while kill -0 "$me" 2>/dev/null; do sleep 1; done
    kill -TERM "$cupsd_pid" 2>/dev/null
    for ((i = 0; i < 50; i++)); do
      # A zombie counts as gone: our parent, who would reap it, is dead.
      [[ $(awk '{print $3}' "/proc/$cupsd_pid/stat" 2>/dev/null) =~ ^[RSDT]$ ]] || break
      sleep 0.1
    done
    kill -KILL "$cupsd_pid" 2>/dev/null
    [[ ${EISHEET_CUPS_KEEP:-} == 1 ]] || rm -rf -- "$tmp"
  ) </dev/null >/dev/null 2>&1 &
  watchdog_pid=$!

  local i
  for ((i = 0; i < 200; i++)); do
    if ! kill -0 "$cupsd_pid" 2>/dev/null; then
      cat "$tmp/log/cupsd.out" "$tmp/log/error_log" 2>/dev/null | tail -n 20 >&2
      die "cupsd exited during start-up"
    fi
    if [[ -S $CUPS_SERVER ]] && lpstat -r 2>/dev/null | grep -q 'is running'; then
      return 0
    fi
    sleep 0.05
  done
  tail -n 20 "$tmp/log/error_log" >&2 2>/dev/null
  die "cupsd did not answer within 10 s"
}

add_queue() {
  local generic=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd ppd=$tmp/eisheet-pdf.ppd
  [[ -r $generic ]] || die "missing $generic (package cups-filters)"
  # Without the PJL job wrapper the output is a plain PDF file.
  grep -v -E '^\*JCL(Begin|ToPDFInterpreter|End):' "$generic" >"$ppd"
  lpadmin -p "$queue" -E -v "eisheetpdf:$EISHEET_CUPS_OUT" -P "$ppd" \
    -D "eisheet test PDF" -o "PageSize=${EISHEET_CUPS_PAGE:-A4}" \
    -o printer-error-policy=abort-job >"$tmp/log/lpadmin.out" 2>&1 ||
    { cat "$tmp/log/lpadmin.out" >&2; die "lpadmin -p failed"; }
  lpadmin -d "$queue" >>"$tmp/log/lpadmin.out" 2>&1 ||
    { cat "$tmp/log/lpadmin.out" >&2; die "lpadmin -d failed"; }
  # -E above enables and accepts; make sure before anyone prints.
  lpstat -d 2>/dev/null | grep -q ": $queue\$" || die "queue $queue is not the default"
  lpstat -a "$queue" 2>/dev/null | grep -q 'accepting requests' || die "queue $queue does not accept jobs"
}

case $mode in
  queue) write_config; start_cupsd; add_queue ;;
  noqueue) write_config; start_cupsd ;;
  down) : ;; # nothing listens on $CUPS_SERVER
esac

# --- command ----------------------------------------------------------------

# In the background so a TERM from a test driver reaches the trap at once;
# 0<&0 keeps stdin, which bash would otherwise point at /dev/null.
"$@" 0<&0 &
child_pid=$!
wait "$child_pid"
rc=$?
child_pid=
if [[ $rc -ne 0 && -s $tmp/log/error_log ]]; then
  log "command failed ($rc); end of the server's error_log:"
  tail -n 15 "$tmp/log/error_log" >&2
fi
exit "$rc"
