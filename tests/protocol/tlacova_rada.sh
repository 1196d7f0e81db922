#!/usr/bin/env bash
# A print queue that turns print jobs into PDF files, for the printing test.
#   tlacova_rada.sh zaloz QUEUE OUTDIR STATEDIR   start CUPS if need be, add the queue
#   tlacova_rada.sh zrus  QUEUE OUTDIR STATEDIR   remove the queue, stop what we started
# "zaloz" leaves STATEDIR/pripravena when the queue is there, or STATEDIR/dovod
# with the reason when it cannot be made here (no CUPS, not root): the test
# then says why it did not run. A CUPS that is there but fails is an error.
set -euo pipefail

akcia=$1 rada=$2 vystup=$3 stav=$4
konfiguracia=/etc/cups/cups-pdf-$rada.conf

bezi_cups() { lpstat -r 2>/dev/null | grep -q "is running"; }

zaloz() {
    mkdir -p "$stav" "$vystup"
    rm -f "$stav/pripravena" "$stav/dovod"
    for nastroj in cupsd lpadmin lpstat gs; do
        if ! command -v "$nastroj" >/dev/null && ! [ -x "/usr/sbin/$nastroj" ]; then
            echo "chýba $nastroj (balíky cups, printer-driver-cups-pdf)" >"$stav/dovod"
            return 0
        fi
    done
    if [ "$(id -u)" -ne 0 ]; then
        echo "tlačovú radu môže založiť len root" >"$stav/dovod"
        return 0
    fi
    ppd=""
    for p in /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd \
             /usr/share/ppd/cups-pdf/CUPS-PDF.ppd; do
        if [ -f "$p" ]; then ppd=$p; break; fi
    done
    if [ -z "$ppd" ] || ! [ -x /usr/lib/cups/backend/cups-pdf ]; then
        echo "chýba ovládač cups-pdf (balík printer-driver-cups-pdf)" >"$stav/dovod"
        return 0
    fi

    if ! bezi_cups; then
        # No service manager starts it here: run it in the foreground of its
        # own session, detached from the test's output, and stop it afterwards.
        setsid /usr/sbin/cupsd -f </dev/null >/dev/null 2>&1 &
        echo $! >"$stav/cupsd.pid"
        for _ in $(seq 1 100); do
            bezi_cups && break
            sleep 0.1
        done
        bezi_cups || { echo "cupsd did not start" >&2; exit 1; }
    fi

    # cups-pdf reads cups-pdf-NAME.conf for a queue whose device is cups-pdf:/NAME.
    # The job reaches it as PostScript; cairo's conversion keeps the text of the
    # page readable in the PDF that comes out, Ghostscript's does not.
    printf 'Out %s\nAnonDirName %s\nUserUMask 0022\nAnonUMask 0022\n' "$vystup" "$vystup" \
        >"$konfiguracia"
    lpadmin -p "$rada" -E -v "cups-pdf:/$rada" -P "$ppd" \
        -o pdftops-renderer-default=pdftocairo 2>&1 | grep -v "deprecated" >&2 || true
    lpstat -p "$rada" >/dev/null
    echo "$rada" >"$stav/pripravena"
}

zrus() {
    if lpstat -p "$rada" >/dev/null 2>&1; then
        cancel -a "$rada" 2>/dev/null || true
        lpadmin -x "$rada" || true
    fi
    rm -f "$konfiguracia" "$stav/pripravena"
    if [ -f "$stav/cupsd.pid" ]; then
        pid=$(cat "$stav/cupsd.pid")
        rm -f "$stav/cupsd.pid"
        if kill "$pid" 2>/dev/null; then
            for _ in $(seq 1 50); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
        fi
    fi
}

case $akcia in
zaloz) zaloz ;;
zrus) zrus ;;
*) echo "usage: $0 zaloz|zrus QUEUE OUTDIR STATEDIR" >&2; exit 2 ;;
esac
