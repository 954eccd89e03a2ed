// The browser build in headless Chromium on this machine: the time to the
// first menu frame, the frame time of each scene at 1280 × 720 while it
// animates, and the bytes a first visit transfers (as served, and gzipped
// as a web host would send them).
//   node bench/web_bench.mjs [SITE_DIR]     (default build-web/site)
// Uses tests/web's packages: run `make web-test` once, or
// `PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web`.
import { readFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launch, openGame, openPage } from '../tests/web/lib/browser.mjs';
import { serve } from '../tests/web/lib/server.mjs';
import { wait } from '../tests/web/lib/touch.mjs';

const site = resolve(process.argv[2] || 'build-web/site');
const scenes = ['MainScene', 'AquariumCleaning', 'AquariumDecoration', 'AquariumDoctor'];
const sampleSeconds = 5;

// Frame intervals (ms) the browser gave the page over `seconds`.
function frameTimes(page, seconds) {
    return page.evaluate(
        (ms) =>
            new Promise((done) => {
                const times = [];
                let last = performance.now();
                const end = last + ms;
                const step = (now) => {
                    times.push(now - last);
                    last = now;
                    if (now < end) requestAnimationFrame(step);
                    else done(times);
                };
                requestAnimationFrame(step);
            }),
        seconds * 1000,
    );
}

function summary(times) {
    const sorted = [...times].sort((a, b) => a - b);
    const mean = times.reduce((a, b) => a + b, 0) / times.length;
    const p95 = sorted[Math.min(sorted.length - 1, Math.floor(0.95 * sorted.length))];
    return `mean ${mean.toFixed(1)} ms (${(1000 / mean).toFixed(0)} fps), 95th percentile ${p95.toFixed(1)} ms`;
}

async function main() {
    const server = await serve(site);
    const scratch = mkdtempSync(join(tmpdir(), 'ff-web-bench-'));
    try {
        // First visit: a fresh profile, every response counted.
        const browser = await launch(join(scratch, 'first'));
        const page = await openPage(browser);
        const start = Date.now();
        await openGame(page, `${server.url}index.html?lang=en`, 120000);
        const firstFrame = Date.now() - start;
        await wait(8000); // what the page and its service worker fetch after the first frame
        // Every file served, as served and as a web host would gzip it; the
        // service worker's own fetches count too.
        let plain = 0;
        let gzipped = 0;
        for (const path of server.served) {
            const file = join(site, path.endsWith('/') ? `${path}index.html` : path);
            try {
                const bytes = readFileSync(file);
                plain += bytes.length;
                gzipped += gzipSync(bytes, { level: 9 }).length;
            } catch {
                // not a file (a folder listing): a few bytes
            }
        }
        const files = new Set(server.served).size;
        console.log(`first menu frame: ${firstFrame} ms after opening the page`);
        console.log(`first visit: ${(plain / 1e6).toFixed(2)} MB transferred, ` +
            `${(gzipped / 1e6).toFixed(2)} MB gzipped, in ${server.served.length} requests for ${files} files`);
        await browser.close();

        // Each scene on its own, once it has settled.
        const again = await launch(join(scratch, 'scenes'));
        for (const scene of scenes) {
            const p = await openPage(again);
            await openGame(p, `${server.url}index.html?scene=${scene}&seed=1&lang=en`, 120000);
            await wait(2000);
            console.log(`${scene} at 1280 x 720: ${summary(await frameTimes(p, sampleSeconds))}`);
            await p.close();
        }
        await again.close();
    } finally {
        await server.stop();
        rmSync(scratch, { recursive: true, force: true });
    }
}

main().catch((e) => {
    console.error(e.stack);
    process.exitCode = 1;
});
