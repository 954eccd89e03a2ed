#!/usr/bin/env bash
# Installs the build into a staging folder and validates the desktop entry
# and the AppStream metadata there, as a software centre would see them.
#   check-desktop.sh BUILD_DIR
set -euo pipefail
build=$1
stage="$build/stage"
rm -rf "$stage"
DESTDIR="$(cd "$build" && pwd)/stage" cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$stage/usr/share/applications/fin-friends.desktop"
appstreamcli validate --no-net "$stage"/usr/share/metainfo/*.metainfo.xml
echo "desktop entry and metadata are valid"
