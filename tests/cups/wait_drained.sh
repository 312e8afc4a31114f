#!/usr/bin/env bash
# Waits until the private CUPS server (see with_cups.sh) has finished every job
# and the output PDF is there.
#
#   wait_drained.sh [--timeout SECONDS] [--jobs N] [FILE]
#
#   FILE        PDF to wait for (default: $EISHEET_CUPS_OUT)
#   --jobs N    also wait until N jobs have completed since the server started
#               (the job ids are 1..N, and each job's PDF is <dir of FILE>/job-<id>.pdf)
#   --timeout   give up after SECONDS (default 60), exit 1 with the server's log
#
# Exit 0: no job pending, FILE exists and starts with %PDF. Prints FILE's path.

set -uo pipefail

timeout=60
jobs=0
while [[ $# -gt 0 ]]; do
  case $1 in
    --timeout) timeout=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --) shift; break ;;
    -*) echo "wait_drained: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
file=${1:-${EISHEET_CUPS_OUT:-}}
if [[ -z $file || -z ${CUPS_SERVER:-} ]]; then
  echo "wait_drained: run under tests/cups/with_cups.sh (CUPS_SERVER/EISHEET_CUPS_OUT unset)" >&2
  exit 2
fi

fail() {
  echo "wait_drained: $*" >&2
  lpstat -W all -o >&2 2>/dev/null
  [[ -n ${EISHEET_CUPS_DIR:-} ]] && tail -n 15 "$EISHEET_CUPS_DIR/log/error_log" >&2 2>/dev/null
  exit 1
}

is_pdf() { [[ -s $1 ]] && [[ $(head -c 5 "$1") == "%PDF-" ]]; }

deadline=$((SECONDS + timeout))
while ((SECONDS < deadline)); do
  if ! pending=$(lpstat -o 2>&1); then
    fail "lpstat failed: $pending"
  fi
  if [[ -z $pending ]]; then
    done_ok=1
    if ((jobs > 0)); then
      for ((j = 1; j <= jobs; j++)); do
        is_pdf "$(dirname "$file")/job-$j.pdf" || done_ok=0
      done
    fi
    # The backend renames finished files into place: existing means complete.
    if ((done_ok)) && is_pdf "$file"; then
      echo "$file"
      exit 0
    fi
    # Nothing pending and nothing written: a job failed (aborted) or none was sent.
    if [[ -n $(lpstat -W completed -o 2>/dev/null) ]] && ! is_pdf "$file" && ((jobs == 0)); then
      sleep 0.5
      is_pdf "$file" && { echo "$file"; exit 0; }
      fail "jobs finished but $file was not written"
    fi
  fi
  sleep 0.1
done
fail "timed out after ${timeout}s waiting for $file"
