#!/usr/bin/env bash
# Builds the Debian package and checks what it holds: the program, its manual
# page, the menu entry, the icons, the ".kr1" and ".okr" file types and the AppStream description, which
# must pass their validators, and the run-time dependencies.
set -euo pipefail
build="$1"
prac=$(mktemp -d)
trap 'rm -rf "$prac"' EXIT

chyba() { echo "CHYBA: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$prac/cpack" >"$prac/cpack.log" 2>&1) || { cat "$prac/cpack.log"; chyba "cpack zlyhal"; }
deb=$(ls "$prac"/cpack/talvenix_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || chyba "balík talvenix_*.deb nevznikol"

dpkg-deb -x "$deb" "$prac/strom"
koren="$prac/strom/usr"
for f in \
  bin/talvenix \
  share/man/man1/talvenix.1 \
  share/applications/sk.talvenix.Talvenix.desktop \
  share/metainfo/sk.talvenix.Talvenix.metainfo.xml \
  share/mime/packages/sk.talvenix.Talvenix.xml \
  share/icons/hicolor/scalable/apps/sk.talvenix.Talvenix.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-talvenix-kr1.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-talvenix-okr.svg; do
  [ -e "$koren/$f" ] || chyba "v balíku chýba /usr/$f"
done
for s in 16 22 24 32 48 64 128 256; do
  for f in apps/sk.talvenix.Talvenix.png mimetypes/application-x-talvenix-kr1.png \
    mimetypes/application-x-talvenix-okr.png; do
    png="$koren/share/icons/hicolor/${s}x${s}/$f"
    [ -e "$png" ] || chyba "chýba ikona $png"
    file "$png" | grep -q "$s x $s" || chyba "ikona $png nemá rozmer $s x $s"
  done
done
[ -x "$koren/bin/talvenix" ] || chyba "program nie je spustiteľný"
man --warnings -l "$koren/share/man/man1/talvenix.1" 2>&1 >/dev/null | grep . && chyba "manuálová stránka má chyby"
man -l "$koren/share/man/man1/talvenix.1" 2>/dev/null | grep -- '--pdf-priecinok PRIEČINOK' >/dev/null || chyba "manuálová stránka bez volieb"

desktop="$koren/share/applications/sk.talvenix.Talvenix.desktop"
desktop-file-validate "$desktop" || chyba "desktop-file-validate"
grep -qx 'Exec=talvenix %f' "$desktop" || chyba "Exec neodovzdá súbor"
grep -qx 'MimeType=application/x-talvenix-kr1;application/x-talvenix-okr;' "$desktop" || chyba "MimeType"
grep -q '^Name=TALVENIX' "$desktop" || chyba "Name"
grep -q '^Comment=Posúdenie kapacity' "$desktop" || chyba "slovenský Comment"

appstreamcli validate --no-net "$koren/share/metainfo/sk.talvenix.Talvenix.metainfo.xml" \
  || chyba "appstreamcli validate"

mime="$koren/share/mime/packages/sk.talvenix.Talvenix.xml"
grep -q 'pattern="\*.kr1"' "$mime" || chyba "vzor *.kr1"
grep -q 'Posúdenie vjazdu okružnej križovatky' "$mime" || chyba "názov typu súboru"
# The file type with its icon must be what the shared MIME database makes of it.
mkdir -p "$prac/mime/packages"
cp "$mime" "$prac/mime/packages/"
update-mime-database "$prac/mime" >/dev/null 2>&1 || chyba "update-mime-database"
grep -q 'application/x-talvenix-kr1' "$prac/mime/globs2" || chyba "typ chýba v globs2"
grep -q 'application/x-talvenix-okr:\*.okr' "$prac/mime/globs2" || chyba "typ .okr chýba v globs2"
man -l "$koren/share/man/man1/talvenix.1" 2>/dev/null | grep -q 'pohyby' || chyba "manuálová stránka bez súboru .okr"

zavislosti=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 qt6-translations-l10n fonts-liberation libqt6svg6; do
  echo "$zavislosti" | grep -q "$d" || chyba "Depends bez $d: $zavislosti"
done
echo "Balík $(basename "$deb") je v poriadku."
