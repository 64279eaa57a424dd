#!/usr/bin/env bash
# cmake --install puts the desktop integration in place: the desktop entry, the icons of
# the hicolor theme, the AppStream metainfo (whose id names the desktop entry), the shared
# MIME type of project files, the command-line submitter and both manual pages;
# desktop-file-validate, appstreamcli and update-mime-database check them when installed.
# Usage: desktop_check.sh <build dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
test -x "$prefix/bin/sendora-cli"
desktop=$share/applications/io.github.sendora.Sendora.desktop
metainfo=$share/metainfo/io.github.sendora.Sendora.metainfo.xml
test -f "$desktop"
test -f "$metainfo"
test -f "$share/icons/hicolor/scalable/apps/sendora.svg"
test -f "$share/man/man1/sendora-cli.1"
test -f "$share/man/man1/sendora.1"
test -f "$share/mime/packages/io.github.sendora.Sendora.mime.xml"
# The AppStream id is the desktop entry's name, and the launchable names it.
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$id.desktop" = "$(basename "$desktop")" ] || { echo "AppStream id $id does not name $desktop"; exit 1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
# The entry opens project files: a file argument and their MIME type.
grep -q '^Exec=sendora %f$' "$desktop"
grep -q '^MimeType=application/x-sendora-project;$' "$desktop"
grep -q '<glob pattern="\*.sit"/>' "$share/mime/packages/io.github.sendora.Sendora.mime.xml"
grep -q 'BR sendora (1)' "$share/man/man1/sendora-cli.1"
for size in 48 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/sendora.png
    test -f "$png"
    # The PNG header holds width and height, big-endian, at bytes 16 to 23.
    dims=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
    want=$(printf '%08x%08x' "$size" "$size")
    [ "$dims" = "$want" ] || { echo "$png is not ${size}x${size}: $dims"; exit 1; }
done
for lang in de fr; do
    grep -q "^Name\[$lang\]=" "$desktop"
    grep -q "^Comment\[$lang\]=" "$desktop"
done

checked=0
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop"
    checked=$((checked + 1))
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo"
    checked=$((checked + 1))
fi
if command -v update-mime-database >/dev/null; then
    update-mime-database "$share/mime"
    grep -q '^[0-9]*:application/x-sendora-project:\*\.sit' "$share/mime/globs2"
    checked=$((checked + 1))
fi
echo "desktop files installed; $checked validators ran"
