#!/usr/bin/env bash
# cmake --install puts the desktop integration in place: the desktop entry, the icons of
# the hicolor theme, the AppStream metainfo, the command-line submitter and its manual
# page; desktop-file-validate and appstreamcli validate them when they are installed.
# Usage: desktop_check.sh <build dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
test -x "$prefix/bin/sendora-cli"
test -f "$share/applications/sendora.desktop"
test -f "$share/metainfo/io.github.sendora.Sendora.metainfo.xml"
test -f "$share/icons/hicolor/scalable/apps/sendora.svg"
test -f "$share/man/man1/sendora-cli.1"
for size in 48 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/sendora.png
    test -f "$png"
    # The PNG header holds width and height, big-endian, at bytes 16 to 23.
    dims=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
    want=$(printf '%08x%08x' "$size" "$size")
    [ "$dims" = "$want" ] || { echo "$png is not ${size}x${size}: $dims"; exit 1; }
done
for lang in de fr; do
    grep -q "^Name\[$lang\]=" "$share/applications/sendora.desktop"
    grep -q "^Comment\[$lang\]=" "$share/applications/sendora.desktop"
done

checked=0
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$share/applications/sendora.desktop"
    checked=$((checked + 1))
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$share/metainfo/io.github.sendora.Sendora.metainfo.xml"
    checked=$((checked + 1))
fi
echo "desktop files installed; $checked validators ran"
