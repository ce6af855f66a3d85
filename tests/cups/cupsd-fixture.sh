#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts and stops a private print scheduler for the tests, with one
# PostScript queue "pastillon-test" that prints into a file, the default
# one, and a second, "pastillon-letter", whose paper is Letter by default.
# Everything it needs and writes lives under DIR; it listens on the socket
# DIR/cups.sock only, and neither the system's configuration nor its print
# service is touched.
#
#   cupsd-fixture.sh start DIR   writes the configuration, starts the
#                                scheduler, waits for it and adds the queues
#   cupsd-fixture.sh stop DIR    stops the scheduler started on DIR
#
# Each queue prints into DIR/out/<queue>.ps; clients reach the
# scheduler with CUPS_SERVER=DIR/cups.sock.
set -eu

queue=pastillon-test
letter=pastillon-letter
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "cupsd-fixture: $*" >&2
    exit 1
}

[ $# -eq 2 ] || fail "usage: $0 start|stop DIR"
action=$1
mkdir -p "$2"
dir=$(cd "$2" && pwd)
socket="$dir/cups.sock"
pidfile="$dir/cupsd.pid"

stop_scheduler() {
    [ -f "$pidfile" ] || return 0
    pid=$(cat "$pidfile")
    rm -f "$pidfile"
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    tries=0
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ]; then
            kill -KILL "$pid" 2>/dev/null || true
            break
        fi
        sleep 0.1
    done
}

# When started by root, the scheduler runs its filters as the user lp,
# which must be able to reach the spool, the PPD and the temporary files.
runs_filters_as_lp() {
    [ "$(id -u)" -eq 0 ] && getent passwd lp >/dev/null 2>&1
}

lp_reaches() {
    runuser -u lp -- test -x "$1" 2>/dev/null
}

start_scheduler() {
    command -v cupsd >/dev/null 2>&1 || fail "cupsd is missing (package cups-daemon)"
    command -v lpadmin >/dev/null 2>&1 || fail "lpadmin is missing (package cups-client)"
    # A Unix socket path holds at most 107 bytes.
    [ ${#socket} -le 100 ] || fail "the socket path $socket is too long"

    stop_scheduler
    rm -rf "$dir/etc" "$dir/spool" "$dir/cache" "$dir/state" "$dir/log" "$dir/out" "$dir/run"
    rm -f "$socket"

    # The working folders go where the filters can reach them: under DIR
    # if lp can get there, else in a folder of its own under /tmp that
    # DIR/run points to.
    run="$dir/run"
    if runs_filters_as_lp && ! lp_reaches "$dir"; then
        run=$(mktemp -d /tmp/pastillon-cups.XXXXXX)
        chmod 755 "$run"
        ln -s "$run" "$dir/run"
        echo "$run" >"$dir/run-folder"
    else
        mkdir -p "$run"
        rm -f "$dir/run-folder"
    fi
    mkdir -p "$run/etc/ppd" "$run/spool/tmp" "$run/cache" "$run/state" "$run/log" "$run/out"
    ln -s "$run/out" "$dir/out"
    if runs_filters_as_lp; then
        chown lp "$run/out"
    fi

    system_groups=root
    if [ "$(id -gn)" != root ]; then
        system_groups="root $(id -gn)"
    fi
    cat >"$run/etc/cups-files.conf" <<CONF
ServerRoot $run/etc
RequestRoot $run/spool
TempDir $run/spool/tmp
CacheDir $run/cache
StateDir $run/state
ServerKeychain $run/etc/ssl
AccessLog $run/log/access_log
ErrorLog $run/log/error_log
PageLog $run/log/page_log
CreateSelfSignedCerts no
FileDevice Yes
Printcap $run/etc/printcap
SystemGroup $system_groups
CONF

    cat >"$run/etc/cupsd.conf" <<CONF
Listen $socket
Browsing No
BrowseLocalProtocols none
DefaultEncryption Never
DefaultAuthType None
LogLevel info
MaxLogSize 0
WebInterface No
ErrorPolicy abort-job
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF

    cupsd -f -c "$run/etc/cupsd.conf" -s "$run/etc/cups-files.conf" \
        </dev/null >"$run/log/cupsd.out" 2>&1 &
    echo $! >"$pidfile"

    export CUPS_SERVER="$socket"
    tries=0
    until lpstat -r 2>/dev/null | grep -q "is running"; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$(cat "$pidfile")" 2>/dev/null; then
            cat "$run/log/cupsd.out" "$run/log/error_log" >&2 2>/dev/null || true
            stop_scheduler
            fail "the scheduler did not start"
        fi
        sleep 0.1
    done

    # The PDF that Qt sends becomes PostScript through cairo, which keeps the
    # fonts' glyph names, so the text can be read back from the output.
    lpadmin -p "$queue" -E -v "file://$run/out/$queue.ps" -P "$here/$queue.ppd" \
        -D "Pastillon test printer" -o pdftops-renderer-default=pdftocairo \
        2>"$run/log/lpadmin.err" || {
        cat "$run/log/lpadmin.err" >&2
        fail "the queue $queue could not be added"
    }
    cupsenable "$queue"
    cupsaccept "$queue"
    lpstat -p "$queue" | grep -q enabled || fail "the queue $queue is not enabled"
    # A second queue, on Letter paper unless told otherwise, for the dialogs
    # that must show A4 whatever the printer's own paper; the first stays the
    # default one.
    lpadmin -p "$letter" -E -v "file://$run/out/$letter.ps" -P "$here/$letter.ppd" \
        -D "Pastillon letter printer" 2>"$run/log/lpadmin.err" || {
        cat "$run/log/lpadmin.err" >&2
        fail "the queue $letter could not be added"
    }
    lpadmin -d "$queue"
}

case "$action" in
start)
    start_scheduler
    ;;
stop)
    stop_scheduler
    if [ -f "$dir/run-folder" ]; then
        rm -rf "$(cat "$dir/run-folder")"
        rm -f "$dir/run-folder" "$dir/run" "$dir/out"
    fi
    ;;
*)
    fail "usage: $0 start|stop DIR"
    ;;
esac
