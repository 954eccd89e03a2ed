#!/usr/bin/env bash
# make web-test: a test copy of the built site with the play scripts beside
# it, the browser test's npm packages (no browser download), then the test.
set -euo pipefail
cd "$(dirname "$0")/../.."
site=build-web/site
test -f "$site/index.html" || { echo "no site in $site: run make web first" >&2; exit 1; }
rm -rf build-web/site-test
cp -r "$site" build-web/site-test
mkdir -p build-web/site-test/scripts
cp tests/scripts/*.script build-web/site-test/scripts/
# Quietly: npm's notices are no part of the test's output.
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund --loglevel=error >/dev/null
node tests/web/web_test.mjs build-web/site-test build/bin .
