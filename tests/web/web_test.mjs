// The game's site in Debian's Chromium, driven over the DevTools protocol:
// node web_test.mjs SITE_DIR DESKTOP_BIN_DIR SOURCE_DIR
// SITE_DIR is the test copy of the site (with tests/scripts/ under scripts/).
// Ends with the line "N passed, N failed".
import { existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { dataFile, exitCode, launch, lineSeen, openGame, openPage } from './lib/browser.mjs';
import { desktopRun, savedGame } from './lib/desktop.mjs';
import { changed, colourCount } from './lib/picture.mjs';
import { serve } from './lib/server.mjs';
import { Finger, wait } from './lib/touch.mjs';

const [site, bin, source] = process.argv.slice(2).map((p) => resolve(p));
const scratch = mkdtempSync(join(tmpdir(), 'ff-web-test-'));
const profile = (name) => join(scratch, name);
const results = [];
const problems = [];

// WEB_TEST_ONLY=REGEX runs only the checks whose names match (while
// working on one).
const only = process.env.WEB_TEST_ONLY && new RegExp(process.env.WEB_TEST_ONLY);

async function check(name, body) {
    if (only && !only.test(name)) return;
    try {
        await body();
        results.push(true);
        console.log(`ok - ${name}`);
    } catch (e) {
        results.push(false);
        console.log(`FAIL - ${name}: ${e.message}`);
    }
}

function expect(condition, what) {
    if (!condition) throw new Error(what);
}

// A browser on `name`'s profile for the length of `body`; the console's
// problems are kept for the last check.
async function withBrowser(name, body) {
    const browser = await launch(profile(name));
    const pages = [];
    try {
        return await body(async () => {
            const page = await openPage(browser);
            pages.push(page);
            return page;
        }, browser);
    } finally {
        for (const page of pages) problems.push(...page.problems);
        if (browser.connected) await browser.close();
    }
}

// A tap at `at`, then after `ms` more than `least` of `region` (fractions
// of the screen) has changed.
async function tapChanges(page, finger, at, ms, region, least, what) {
    const before = await page.screenshot();
    await finger.tap(...at);
    await wait(ms);
    const share = await changed(page, before, await page.screenshot(), region);
    expect(share > least, `a tap at ${at} changed ${share.toFixed(3)} of ${what}`);
}

// The modes on the main menu, where their cards are, the scene each opens
// and a part of it played by touch.
const modes = [
    {
        card: [0.22, 0.6],
        scene: 'AquariumCleaning',
        async play(page, finger) {
            // The net hangs by the bowl; carried through the tank it leaves its hook.
            const before = await page.screenshot();
            await finger.down(0.83, 0.45);
            for (const p of [[0.6, 0.45], [0.3, 0.4], [0.12, 0.55], [0.35, 0.6], [0.5, 0.45]]) {
                await wait(150);
                await finger.move(...p);
            }
            const held = await page.screenshot();
            await finger.move(0.69, 0.7);
            await wait(700);
            await finger.up();
            const share = await changed(page, before, held, [0.76, 0.25, 0.9, 0.55]);
            expect(share > 0.08, `the net stayed on its hook (${share.toFixed(3)} of it changed)`);
        },
    },
    {
        card: [0.5, 0.6],
        scene: 'AquariumDecoration',
        // The first fish button puts a fish into the empty tank.
        play: (page, finger) =>
            tapChanges(page, finger, [0.77, 0.14], 2500, [0.1, 0.18, 0.64, 0.68], 0.01, 'the tank'),
    },
    {
        card: [0.78, 0.6],
        scene: 'AquariumDoctor',
        // A tap on the patient in the carousel starts the treatment.
        play: (page, finger) => tapChanges(page, finger, [0.5, 0.47], 2000, [0, 0, 1, 1], 0.2, 'the screen'),
    },
];

// A scripted run in the browser and on the desktop, then a reload on the
// same profile.
async function scriptedRun(url, name, run) {
    if (only && !only.test(run.script)) return;
    const wanted = desktopRun(bin, { ...run, script: join(source, 'tests/scripts', run.script) });
    const query = `scene=${run.scene}&script=scripts/${run.script}&seed=${run.seed}&frames=${run.frames}&lang=en`;
    let coins;
    await check(`${run.script} reaches the desktop's ${wanted.coins} coins`, () =>
        withBrowser(name, async (newPage) => {
            const page = await newPage();
            await openGame(page, `${url}index.html?${query}`);
            const code = await exitCode(page, 600000);
            expect(code === 0, `the run ended with ${code}`);
            const save = await dataFile(page, 'SavkeFile.dat');
            expect(save, 'no /data/SavkeFile.dat');
            coins = savedGame(bin, save).coins;
            expect(coins === wanted.coins, `${coins} coins, the desktop has ${wanted.coins}`);
        }));
    await check(`after ${run.script} a reload starts with its coins`, () =>
        withBrowser(name, async (newPage) => {
            const page = await newPage();
            await openGame(page, `${url}index.html?lang=en`);
            expect(!page.lines.includes("SavkeFile doesn't exist!"), 'the game started without a save');
            const save = await dataFile(page, 'SavkeFile.dat');
            expect(save, 'no /data/SavkeFile.dat');
            const kept = savedGame(bin, save).coins;
            expect(kept === wanted.coins, `${kept} coins kept, ${wanted.coins} earned`);
        }));
}

// The grown-ups' gate, answered as a grown-up reads it: its question comes
// in English words in the console line "Gate question: ...".
const gateKeys = {
    1: [0.568, 0.419], 2: [0.628, 0.419], 3: [0.689, 0.419],
    4: [0.568, 0.524], 5: [0.628, 0.524], 6: [0.689, 0.524],
    7: [0.568, 0.63], 8: [0.628, 0.63], 9: [0.689, 0.63],
    0: [0.628, 0.735], ok: [0.689, 0.735],
};

function englishNumber(words) {
    const small = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
    const tens = { twenty: 20, thirty: 30, forty: 40, fifty: 50, sixty: 60, seventy: 70, eighty: 80, ninety: 90 };
    return words.split('-').reduce((sum, word) => {
        const value = word in tens ? tens[word] : small.indexOf(word);
        if (value < 0) throw new Error(`"${words}" is not a number the gate asks`);
        return sum + value;
    }, 0);
}

// The main menu's "For parents" link, the gate, then the corner. A key the
// game missed (a slow frame under load) only brings a new question, which
// is answered again.
async function openCorner(page, finger) {
    page.lines = [];
    await finger.tap(0.094, 0.954);
    const question = /^Gate question: What is ([a-z-]+) plus ([a-z-]+)\?$/;
    for (let tries = 0; tries < 3; ++tries) {
        const until = Date.now() + 10000;
        let line;
        while (!(line = page.lines.find((l) => question.test(l))) && Date.now() < until) await wait(50);
        expect(line, 'the gate asked nothing');
        page.lines = [];
        const [, first, second] = line.match(question);
        for (const digit of String(englishNumber(first) + englishNumber(second))) {
            await finger.tap(...gateKeys[digit]);
            await wait(400);
        }
        await finger.tap(...gateKeys.ok);
        const asked = Date.now() + 10000;
        while (Date.now() < asked && !page.lines.some((l) => question.test(l))) {
            if (page.lines.includes("Parents' corner opened")) {
                await wait(1000);
                return;
            }
            await wait(50);
        }
    }
    throw new Error('the gate took none of three answers');
}

async function fileAppears(path, timeout = 10000) {
    const until = Date.now() + timeout;
    while (!existsSync(path) && Date.now() < until) await wait(100);
    expect(existsSync(path), `no ${path}`);
}

async function main() {
    const server = await serve(site);
    const url = server.url;
    try {
        await check('the menu shows a picture', () =>
            withBrowser('touch', async (newPage) => {
                const page = await newPage();
                await openGame(page, `${url}index.html?lang=en`);
                await wait(1000);
                const colours = await colourCount(page, await page.screenshot());
                expect(colours > 30, `the menu has ${colours} colours`);
            }));

        await check('?lang=de shows the menu in German', () =>
            withBrowser('touch', async (newPage) => {
                // The privacy link's corner: "Privacy policy" against "Datenschutz".
                const corner = [0.82, 0.92, 0.98, 0.99];
                const shot = async (lang) => {
                    const page = await newPage();
                    await openGame(page, `${url}index.html?lang=${lang}`);
                    await wait(1500);
                    return [page, await page.screenshot()];
                };
                const [page, english] = await shot('en');
                const [, again] = await shot('en');
                const [, german] = await shot('de');
                const still = await changed(page, english, again, corner);
                const share = await changed(page, english, german, corner);
                expect(share > 0.02 && share > 4 * still,
                    `the link's corner changed ${share.toFixed(3)} in German, ${still.toFixed(3)} in English again`);
            }));

        for (const mode of modes) {
            // A profile of its own: the stored start count brings the rating
            // question over the menu after five starts.
            await check(`a touch on its card opens ${mode.scene} and plays by touch`, () =>
                withBrowser(`card-${mode.scene}`, async (newPage) => {
                    const page = await newPage();
                    await openGame(page, `${url}index.html?lang=en`);
                    await wait(1500);
                    const finger = await Finger.on(page);
                    await finger.tap(...mode.card);
                    expect(await lineSeen(page, `Scene to load 3: ${mode.scene}`), 'the mode did not open');
                    await wait(2500);
                    await mode.play(page, finger);
                }));
        }

        await scriptedRun(url, 'cleaning', {
            scene: 'AquariumCleaning', script: 'cleaning.script', seed: 1, frames: 14000,
        });
        await scriptedRun(url, 'doctor', {
            scene: 'AquariumDoctor', script: 'doctor-1.script', seed: 1, frames: 14000,
        });

        await check('a purchase survives closing the browser at once', async () => {
            await withBrowser('purchase', async (newPage, browser) => {
                const page = await newPage();
                await openGame(page, `${url}index.html?scene=AquariumDecoration&script=scripts/purchase.script&lang=en`);
                expect(await lineSeen(page, 'Coins -30 (bought fish 13): 20', 60000), 'nothing was bought');
                await browser.close();
            });
            await withBrowser('purchase', async (newPage) => {
                const page = await newPage();
                await openGame(page, `${url}index.html?lang=en`);
                const owned = await dataFile(page, 'OwnedItems.json');
                expect(owned, 'no /data/OwnedItems.json');
                const list = JSON.parse(owned.toString());
                expect(list.fish && list.fish.includes(13), `owned: ${owned}`);
            });
        });

        // A reload in the same tab lets IndexedDB's sync end; closing the
        // browser does not.
        await check('a reward survives closing the browser at once', async () => {
            const reward = /^Coins \+\d+ \(patient treated\): (\d+)$/;
            let earned;
            await withBrowser('reward', async (newPage, browser) => {
                const page = await newPage();
                await openGame(page, `${url}index.html?scene=AquariumDoctor&script=scripts/doctor-1.script&seed=1&lang=en`);
                const until = Date.now() + 120000;
                let line;
                while (!(line = page.lines.find((l) => reward.test(l))) && Date.now() < until)
                    await wait(20);
                expect(line, 'no patient was treated');
                await browser.close();
                earned = Number(line.match(reward)[1]);
            });
            await withBrowser('reward', async (newPage) => {
                const page = await newPage();
                await openGame(page, `${url}index.html?lang=en`);
                const save = await dataFile(page, 'SavkeFile.dat');
                expect(save, 'no /data/SavkeFile.dat');
                const kept = savedGame(bin, save).coins;
                expect(kept === earned, `${kept} coins kept, ${earned} earned`);
            });
        });

        // From one browser's corner as a download, into another's (nothing
        // stored yet) as an upload.
        await check('progress saved as a download loads back in a fresh browser', async () => {
            const save = [0.344, 0.759];
            const load = [0.5, 0.759];
            const downloads = profile('downloads');
            mkdirSync(downloads, { recursive: true });
            const file = join(downloads, 'fin-friends-progress.json');
            let played;
            await withBrowser('progress', async (newPage, browser) => {
                const page = await newPage();
                await openGame(page, `${url}index.html?scene=AquariumDecoration&script=scripts/purchase.script&lang=en`);
                expect(await lineSeen(page, 'Coins -30 (bought fish 13): 20', 60000), 'nothing was bought');
                await openGame(page, `${url}index.html?lang=en`);
                played = {
                    coins: savedGame(bin, await dataFile(page, 'SavkeFile.dat')).coins,
                    owned: JSON.parse((await dataFile(page, 'OwnedItems.json')).toString()),
                };
                const cdp = await browser.target().createCDPSession();
                await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
                const finger = await Finger.on(page);
                await wait(1000);
                await openCorner(page, finger);
                await finger.tap(...save);
                await fileAppears(file);
            });
            await withBrowser('progress-elsewhere', async (newPage) => {
                const page = await newPage();
                await openGame(page, `${url}index.html?lang=en`);
                const fresh = await dataFile(page, 'SavkeFile.dat');
                expect(!fresh || savedGame(bin, fresh).coins !== played.coins, 'the fresh browser has the coins already');
                const finger = await Finger.on(page);
                await wait(1000);
                await openCorner(page, finger);
                const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), finger.tap(...load)]);
                await chooser.accept([file]);
                expect(await lineSeen(page, 'Progress loaded'), 'the upload was not loaded');
                const coins = savedGame(bin, await dataFile(page, 'SavkeFile.dat')).coins;
                expect(coins === played.coins, `${coins} coins loaded, ${played.coins} saved`);
                const owned = JSON.parse((await dataFile(page, 'OwnedItems.json')).toString());
                expect(JSON.stringify(owned) === JSON.stringify(played.owned),
                    `owned ${JSON.stringify(owned)}, saved ${JSON.stringify(played.owned)}`);
            });
        });

        await check('with the server stopped a reload still plays', () =>
            withBrowser('touch', async (newPage) => {
                const page = await newPage();
                await openGame(page, `${url}index.html?lang=en`);
                await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {
                    timeout: 20000,
                });
                await server.stop();
                page.lines = [];
                await openGame(page, `${url}index.html?lang=en`);
                await wait(1500);
                const finger = await Finger.on(page);
                await finger.tap(...modes[1].card);
                expect(await lineSeen(page, 'Scene to load 3: AquariumDecoration'), 'the mode did not open');
                await wait(2500);
                await modes[1].play(page, finger);
            }));
    } finally {
        await server.stop();
    }

    await check('no page errors or warning lines in the console', () => {
        expect(problems.length === 0, problems.slice(0, 10).join('; '));
    });

    rmSync(scratch, { recursive: true, force: true });
    const passed = results.filter(Boolean).length;
    console.log(`${passed} passed, ${results.length - passed} failed`);
    process.exitCode = passed === results.length ? 0 : 1;
}

main().catch((e) => {
    console.log(`FAIL - the test itself: ${e.stack}`);
    const passed = results.filter(Boolean).length;
    console.log(`${passed} passed, ${results.length - passed + 1} failed`);
    process.exitCode = 1;
});
