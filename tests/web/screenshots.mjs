// Every scene of the site as a tablet shows it, for looking at:
//   node tests/web/screenshots.mjs SITE_DIR OUT_DIR
// writes OUT_DIR/<scene>-<width>x<height>.png at 2048 × 1536 (an iPad:
// 1024 × 768 at twice the pixels) and 1280 × 800.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { launch, openGame } from './lib/browser.mjs';
import { serve } from './lib/server.mjs';
import { wait } from './lib/touch.mjs';

const [site, out] = process.argv.slice(2).map((p) => resolve(p));
const scenes = ['MainScene', 'AquariumCleaning', 'AquariumDecoration', 'AquariumDoctor'];
const tablets = [
    { width: 1024, height: 768, deviceScaleFactor: 2 },
    { width: 1280, height: 800, deviceScaleFactor: 1 },
];

async function main() {
    mkdirSync(out, { recursive: true });
    const server = await serve(site);
    const scratch = mkdtempSync(join(tmpdir(), 'ff-web-shots-'));
    const browser = await launch(join(scratch, 'profile'));
    try {
        for (const t of tablets) {
            for (const scene of scenes) {
                const page = await browser.newPage();
                await page.setViewport({ ...t, hasTouch: true, isLandscape: true });
                await openGame(page, `${server.url}index.html?scene=${scene}&seed=1&lang=en`);
                await wait(2500);
                const name = `${scene}-${t.width * t.deviceScaleFactor}x${t.height * t.deviceScaleFactor}.png`;
                writeFileSync(join(out, name), await page.screenshot());
                console.log(join(out, name));
                await page.close();
            }
        }
    } finally {
        await browser.close();
        await server.stop();
        rmSync(scratch, { recursive: true, force: true });
    }
}

main().catch((e) => {
    console.error(e.stack);
    process.exitCode = 1;
});
