// Real touch input over the DevTools protocol, at points given as fractions
// of the game's 16:9 frame (as the desktop's 1920 × 1080 screenshots show
// it); the frame is letterboxed inside the canvas as on the desktop.
export class Finger {
    constructor(page, client) {
        this.page = page;
        this.client = client;
    }

    static async on(page) {
        return new Finger(page, await page.target().createCDPSession());
    }

    async point(fx, fy) {
        const r = await this.page.evaluate(() => {
            const c = document.querySelector('canvas');
            const b = c.getBoundingClientRect();
            return { x: b.left, y: b.top, w: b.width, h: b.height };
        });
        const scale = Math.min(r.w / 16, r.h / 9);
        const w = 16 * scale;
        const h = 9 * scale;
        return { x: r.x + (r.w - w) / 2 + fx * w, y: r.y + (r.h - h) / 2 + fy * h };
    }

    async send(type, points) {
        await this.client.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    }

    async down(fx, fy) {
        await this.send('touchStart', [await this.point(fx, fy)]);
    }
    async move(fx, fy) {
        await this.send('touchMove', [await this.point(fx, fy)]);
    }
    async up() {
        await this.send('touchEnd', []);
    }
    async tap(fx, fy) {
        await this.down(fx, fy);
        await wait(80);
        await this.up();
    }
    // Drags along the points, `stepMs` apart, and lifts at the last.
    async drag(points, stepMs = 60) {
        await this.down(...points[0]);
        for (const p of points.slice(1)) {
            await wait(stepMs);
            await this.move(...p);
        }
        await wait(stepMs);
        await this.up();
    }
}

export const wait = (ms) => new Promise((r) => setTimeout(r, ms));
