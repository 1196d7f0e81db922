#!/usr/bin/env bash
# The command line over 100 generated assessments, as whole processes: the PDF
# protocols with the summary table, the table alone and the protocols alone.
# Prints each run's time and the median of five.
set -euo pipefail
program="$1"
vzor="$2"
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

meraj() {
  local popis="$1"; shift
  local casy=()
  for _ in 1 2 3 4 5; do
    rm -f "$prac"/pdf/*.pdf
    local zaciatok koniec
    zaciatok=$(date +%s%N)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=sk_SK.UTF-8 \
      "$program" "$@" "$prac"/subory/*.kr1 > "$prac/suhrn.csv" 2> "$prac/chyby.txt"
    koniec=$(date +%s%N)
    casy+=("$(( (koniec - zaciatok) / 1000000 ))")
  done
  printf '%-40s %6s ms (behy: %s)\n' "$popis" "$(printf '%s\n' "${casy[@]}" | median)" "${casy[*]}"
}

meraj "100 protokolov PDF a tabuľka" --pdf-priecinok "$prac/pdf" --suhrn
[ "$(ls "$prac"/pdf/*.pdf | wc -l)" -eq 100 ] || { echo "nevzniklo 100 protokolov" >&2; exit 1; }
[ "$(wc -l < "$prac/suhrn.csv")" -eq 101 ] || { echo "tabuľka nemá 101 riadkov" >&2; exit 1; }
meraj "tabuľka 100 súborov" --suhrn
meraj "100 protokolov PDF" --pdf-priecinok "$prac/pdf"
