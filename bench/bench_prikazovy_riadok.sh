#!/usr/bin/env bash
# The command line over 100 generated assessments, as whole processes: the PDF
# protocols with the summary table, the table alone and the protocols alone,
# against `talvenix --version`, the start of the process alone, timed in the
# same run. Prints each run's time, the median of five and the ratio to the
# version's median (aim for the protocols with the table: at most 8).
#
# bench_prikazovy_riadok.sh PROGRAM VZOR.kr1 [EARLIER_PROGRAM]: with an earlier
# build of the program, each measurement runs both in turn and prints both, so
# that a change is compared under the same load of the machine.
set -euo pipefail
program="$1"
vzor="$2"
predtym="${3:-}"
prac=$(mktemp -d)
trap 'rm -rf "$prac"' EXIT

# Mo, Ma and Me (lines 11, 16 and 21) differ from file to file.
mkdir "$prac/subory" "$prac/pdf"
for i in $(seq 1 100); do
  LC_ALL=C awk -v i="$i" 'BEGIN { RS = "\r\n"; ORS = "\r\n" }
    NR == 11 { $0 = 400 + 3 * i } NR == 16 { $0 = 100 + 2 * i } NR == 21 { $0 = 200 + 5 * i }
    { print }' "$vzor" > "$prac/subory/Vjazd_$i.kr1"
done

median() { sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }

# One run of a program in milliseconds; the files are appended to its arguments
# unless the first argument is --version.
beh() {
  local prog="$1"; shift
  local subory=("$prac"/subory/*.kr1)
  [ "$1" = --version ] && subory=()
  rm -f "$prac"/pdf/*.pdf
  local zaciatok koniec
  zaciatok=$(date +%s%N)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=sk_SK.UTF-8 \
    "$prog" "$@" "${subory[@]}" > "$prac/suhrn.csv" 2> "$prac/chyby.txt"
  koniec=$(date +%s%N)
  echo $(( (koniec - zaciatok) / 1000000 ))
}

declare -A medianVerzie
meraj() {
  local popis="$1"; shift
  local programy=("$program")
  [ -n "$predtym" ] && programy+=("$predtym")
  declare -A casy
  for _ in 1 2 3 4 5; do
    for prog in "${programy[@]}"; do
      casy[$prog]+="$(beh "$prog" "$@") "
    done
  done
  for prog in "${programy[@]}"; do
    local m meno=""
    m=$(printf '%s\n' ${casy[$prog]} | median)
    [ -n "$predtym" ] && { [ "$prog" = "$program" ] && meno=" (teraz)" || meno=" (predtým)"; }
    if [ "$1" = --version ]; then
      medianVerzie[$prog]=$m
      printf '%-44s %6s ms (behy: %s)\n' "$popis$meno" "$m" "${casy[$prog]% }"
    else
      printf '%-44s %6s ms %5.1f× verzia (behy: %s)\n' "$popis$meno" "$m" \
        "$(awk -v a="$m" -v b="${medianVerzie[$prog]}" 'BEGIN { print a / b }')" "${casy[$prog]% }"
    fi
  done
}

meraj "talvenix --version" --version
meraj "100 protokolov PDF a tabuľka" --pdf-priecinok "$prac/pdf" --suhrn
[ "$(ls "$prac"/pdf/*.pdf | wc -l)" -eq 100 ] || { echo "nevzniklo 100 protokolov" >&2; exit 1; }
[ "$(wc -l < "$prac/suhrn.csv")" -eq 101 ] || { echo "tabuľka nemá 101 riadkov" >&2; exit 1; }
meraj "tabuľka 100 súborov" --suhrn
meraj "100 protokolov PDF" --pdf-priecinok "$prac/pdf"
