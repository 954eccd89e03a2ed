// Debian's Chromium, headless with software WebGL, on a profile folder of its
// own so a second launch sees what the first kept.
import puppeteer from 'puppeteer-core';

export const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

export async function launch(profileDir, { width = 1280, height = 720 } = {}) {
    const args = [
        '--enable-unsafe-swiftshader',
        '--use-angle=swiftshader',
        '--autoplay-policy=no-user-gesture-required',
        '--no-first-run',
        '--no-default-browser-check',
        `--window-size=${width},${height}`,
    ];
    // Chromium's sandbox refuses to start as root.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    return puppeteer.launch({
        executablePath: chromium,
        headless: true,
        userDataDir: profileDir,
        defaultViewport: { width, height },
        args,
    });
}

// A page that keeps every console line and page error it sees.
export async function openPage(browser, { width = 1280, height = 720, hasTouch = true } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, hasTouch, isLandscape: width > height });
    page.lines = [];
    page.problems = [];
    page.on('console', (m) => {
        page.lines.push(m.text());
        if (m.type() === 'warning' || m.type() === 'error')
            page.problems.push(`console ${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', (e) => page.problems.push(`page error: ${e.message}`));
    return page;
}

// Opens `url` and waits for the game's first frame.
export async function openGame(page, url, timeout = 60000) {
    await page.goto(url, { waitUntil: 'load', timeout });
    await page.waitForFunction(() => window.finFriends && window.finFriends.ready, { timeout });
}

// Waits for the run to end (`frames` or a script's quit); its exit code.
export async function exitCode(page, timeout) {
    await page.waitForFunction(
        () => window.finFriends && window.finFriends.exited !== null,
        { timeout, polling: 250 },
    );
    return page.evaluate(() => window.finFriends.exited);
}

// Waits until a console line equal to `text` has been seen.
export async function lineSeen(page, text, timeout = 20000) {
    const until = Date.now() + timeout;
    while (Date.now() < until) {
        if (page.lines.includes(text)) return true;
        await new Promise((r) => setTimeout(r, 100));
    }
    return false;
}

// A file of the game's data folder, as the page's file system holds it.
export async function dataFile(page, name) {
    const bytes = await page.evaluate((path) => {
        const FS = window.Module && window.Module.FS;
        if (!FS || !FS.analyzePath(path).exists) return null;
        return Array.from(FS.readFile(path));
    }, `/data/${name}`);
    return bytes && Buffer.from(bytes);
}
