// The desktop game beside the browser: the same script played headless, and
// the save tool reading a save file wherever it came from.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export function savedGame(bin, saveBytes) {
    const dir = mkdtempSync(join(tmpdir(), 'ff-save-'));
    try {
        const file = join(dir, 'SavkeFile.dat');
        writeFileSync(file, saveBytes);
        return JSON.parse(execFileSync(join(bin, 'fin-friends-save'), ['dump', file]).toString());
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

// Plays `script` headless on a fresh data folder; the saved game after it.
export function desktopRun(bin, { scene, script, seed, frames }) {
    const dir = mkdtempSync(join(tmpdir(), 'ff-desktop-'));
    try {
        const args = ['--headless', '--data-dir', join(dir, 'data'), '--scene', scene, '--script', script];
        if (seed !== undefined) args.push('--seed', String(seed));
        if (frames !== undefined) args.push('--frames', String(frames));
        execFileSync(join(bin, 'fin-friends'), args, { stdio: 'ignore' });
        const dump = execFileSync(join(bin, 'fin-friends-save'), ['dump', join(dir, 'data', 'SavkeFile.dat')]);
        return JSON.parse(dump.toString());
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}
