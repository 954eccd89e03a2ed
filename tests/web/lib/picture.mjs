// What screenshots show, measured inside the browser so that only numbers
// come back: how many colours a shot has, and how much of a region changed
// between two shots.
function measure(page, shots, region) {
    return page.evaluate(
        async (b64s, [x0, y0, x1, y1]) => {
            const read = async (b64) => {
                const img = new Image();
                img.src = `data:image/png;base64,${b64}`;
                await img.decode();
                const c = new OffscreenCanvas(img.width, img.height);
                const g = c.getContext('2d');
                g.drawImage(img, 0, 0);
                return g.getImageData(0, 0, img.width, img.height);
            };
            const [a, b] = await Promise.all(b64s.map(read));
            const colours = new Set();
            let n = 0;
            let differ = 0;
            for (let y = Math.floor(y0 * a.height); y < Math.floor(y1 * a.height); y += 3)
                for (let x = Math.floor(x0 * a.width); x < Math.floor(x1 * a.width); x += 3) {
                    const i = 4 * (y * a.width + x);
                    const p = a.data;
                    colours.add(((p[i] >> 4) << 8) | ((p[i + 1] >> 4) << 4) | (p[i + 2] >> 4));
                    n += 1;
                    if (b) {
                        const q = b.data;
                        const d = Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) +
                            Math.abs(p[i + 2] - q[i + 2]);
                        if (d > 48) differ += 1;
                    }
                }
            return { colours: colours.size, changed: n ? differ / n : 0 };
        },
        shots.map((s) => Buffer.from(s).toString('base64')),
        region,
    );
}

// Distinct colours (4 bits a channel) in the shot: a blank or single-colour
// frame has one or two.
export async function colourCount(page, png) {
    return (await measure(page, [png], [0, 0, 1, 1])).colours;
}

// The share of the region's pixels (fractions of the shot) that differ
// clearly between shots `a` and `b`.
export async function changed(page, a, b, region = [0, 0, 1, 1]) {
    return (await measure(page, [a, b], region)).changed;
}
