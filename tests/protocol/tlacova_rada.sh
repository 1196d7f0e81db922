#!/usr/bin/env bash
# A print queue that turns print jobs into PDF files, for the printing test,
# served by a CUPS daemon of its own: its configuration, spool, logs and socket
# live in one temporary folder, so nothing of the machine's own print system
# is read or changed.
#   tlacova_rada.sh zaloz QUEUE OUTDIR STATEDIR SERVERDIR   start the daemon, add the queue
#   tlacova_rada.sh zrus  QUEUE OUTDIR STATEDIR SERVERDIR   stop the daemon, remove SERVERDIR
# The test reaches the daemon through CUPS_SERVER=SERVERDIR/cups.sock.
# "zaloz" leaves STATEDIR/pripravena when the queue is there, or STATEDIR/dovod
# with the reason when it cannot be made here (the CUPS packages missing): the
# test then says why it did not run. A CUPS that is there but fails is an error.
set -euo pipefail

akcia=$1 rada=$2 vystup=$3 stav=$4 server=$5
socket=$server/cups.sock
export CUPS_SERVER=$socket

bezi() { lpstat -r 2>/dev/null | grep -q "is running"; }

zaloz() {
    mkdir -p "$stav" "$vystup"
    rm -f "$stav/pripravena" "$stav/dovod"
    for nastroj in /usr/sbin/cupsd lpadmin lpstat; do
        if ! command -v "$nastroj" >/dev/null; then
            echo "chýba $nastroj (balíky cups, cups-filters)" >"$stav/dovod"
            return 0
        fi
    done
    # A driver that hands the job on as PDF, written by the "file:" device.
    ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
    if ! [ -f "$ppd" ]; then
        echo "chýba $ppd (balík cups-filters)" >"$stav/dovod"
        return 0
    fi

    zrus_server
    mkdir -p "$server"/{spool/tmp,cache,state,log,ppd}
    chmod 0755 "$server"
    # Filters and the device run as the daemon's user; as root that is lp,
    # otherwise the user who runs the test.
    if [ "$(id -u)" -eq 0 ]; then
        uzivatel=lp skupina=lp
    else
        uzivatel=$(id -un) skupina=$(id -gn)
    fi
    chmod 0777 "$vystup"
    cat >"$server/cups-files.conf" <<KONIEC
ServerRoot $server
RequestRoot $server/spool
TempDir $server/spool/tmp
CacheDir $server/cache
StateDir $server/state
AccessLog $server/log/access_log
ErrorLog $server/log/error_log
PageLog $server/log/page_log
DataDir /usr/share/cups
ServerBin /usr/lib/cups
FileDevice Yes
User $uzivatel
Group $skupina
SystemGroup $(id -gn)
KONIEC
    cat >"$server/cupsd.conf" <<KONIEC
Listen $socket
LogLevel warn
Browsing No
DefaultAuthType None
WebInterface No
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
KONIEC
    # In the foreground of its own session, detached from the test's output;
    # "zrus" stops it.
    setsid /usr/sbin/cupsd -f -c "$server/cupsd.conf" -s "$server/cups-files.conf" \
        </dev/null >"$server/log/cupsd.out" 2>&1 &
    echo $! >"$server/cupsd.pid"
    for _ in $(seq 1 100); do
        bezi && break
        sleep 0.1
    done
    bezi || { echo "cupsd did not start:" >&2; cat "$server"/log/* >&2 || true; exit 1; }

    lpadmin -p "$rada" -E -v "file://$vystup/protokol.pdf" -P "$ppd" 2>&1 |
        grep -v "deprecated" >&2 || true
    lpstat -p "$rada" >/dev/null
    echo "$rada" >"$stav/pripravena"
}

zrus_server() {
    if [ -f "$server/cupsd.pid" ]; then
        pid=$(cat "$server/cupsd.pid")
        if kill "$pid" 2>/dev/null; then
            for _ in $(seq 1 50); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
        fi
    fi
    rm -rf "$server"
}

zrus() {
    zrus_server
    rm -f "$stav/pripravena"
}

case $akcia in
zaloz) zaloz ;;
zrus) zrus ;;
*) echo "usage: $0 zaloz|zrus QUEUE OUTDIR STATEDIR SERVERDIR" >&2; exit 2 ;;
esac
