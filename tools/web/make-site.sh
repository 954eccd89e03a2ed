#!/usr/bin/env bash
# Puts the browser build's site together: the game, its assets packed into
# fin-friends.data, the page, icons, manifest and service worker.
#
#   tools/web/make-site.sh HOST-BUILD WEB-BUILD SITE
#
# HOST-BUILD is the desktop build that made the sounds, translations and the
# icon rasteriser; WEB-BUILD holds fin-friends.js and .wasm.
set -euo pipefail
host=$1 web=$2 site=$3
page=src/platform/web/site
stage=$web/stage

# The files the game opens, where it looks for them in the browser: assets
# and translations at the root, fonts where the desktop keeps them.
rm -rf "$stage" && mkdir -p "$stage/assets" "$stage/fonts/quicksand" "$stage/fonts/dejavu"
cp -r assets/. "$host/assets/." "$stage/assets/"
cp -r "$host/locale" "$stage/locale"
cp /usr/share/fonts/truetype/quicksand/Quicksand-{Medium,Bold}.ttf "$stage/fonts/quicksand/"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold}.ttf "$stage/fonts/dejavu/"

rm -rf "$site" && mkdir -p "$site/icons"
cp "$web/bin/fin-friends.js" "$web/bin/fin-friends.wasm" "$site/"
python3 /usr/share/emscripten/tools/file_packager.py "$site/fin-friends.data" \
    --preload "$stage/assets@/assets" "$stage/locale@/locale" \
    "$stage/fonts@/usr/share/fonts/truetype" \
    --js-output="$site/fin-friends.data.js" >/dev/null 2>"$web/packager.log" ||
    { cat "$web/packager.log" >&2; exit 1; }

for size in 192 512; do
    "$host/bin/fin-friends-art-preview" assets/art/icon/fin-friends.svg \
        "$site/icons/fin-friends-$size.png" "$size" "$size" >/dev/null
done
cp "$page/manifest.webmanifest" "$site/"
languages=$(grep -v '^#' po/LINGUAS | tr '\n' ' ' | sed 's/ *$//')
sed "s/@LANGUAGES@/$languages/" "$page/fin-friends-page.js" >"$site/fin-friends-page.js"
cp "$page/index.html" "$site/"

# The service worker names every file and a version made of their contents,
# so a changed site is a new cache, taken whole.
files=$(cd "$site" && find . -type f | sed 's|^\./||' | sort)
version=$(cd "$site" && echo "$files" | xargs sha256sum | sha256sum | cut -c1-16)
list=$( (echo "./"; echo "$files") | sed 's/.*/"&"/' | paste -sd, -)
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|$list|" "$page/sw.js" >"$site/sw.js"

# What a first visit downloads, compressed as a web host would serve it.
total=0
for f in $files sw.js; do
    total=$((total + $(gzip -9c "$site/$f" | wc -c)))
done
echo "site: $site, version $version, first visit $((total / 1024)) KiB gzipped"
