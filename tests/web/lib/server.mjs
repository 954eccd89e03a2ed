// The site served on 127.0.0.1 by python3's http.server, on a free port.
import { spawn } from 'node:child_process';

export async function serve(dir) {
    const child = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'], {
        cwd: dir,
        stdio: ['ignore', 'pipe', 'pipe'],
    });
    const port = await new Promise((resolve, reject) => {
        let seen = '';
        const timer = setTimeout(() => reject(new Error('the web server did not start')), 10000);
        child.stdout.on('data', (chunk) => {
            seen += chunk;
            const m = /port (\d+)/.exec(seen);
            if (m) {
                clearTimeout(timer);
                resolve(Number(m[1]));
            }
        });
        child.on('exit', (code) => reject(new Error(`the web server ended (${code})`)));
    });
    // Request lines go to stderr: every path answered with 200 is kept, so
    // a benchmark can count what the page and its service worker fetched.
    const served = [];
    let pending = '';
    child.stderr.on('data', (chunk) => {
        pending += chunk;
        const lines = pending.split('\n');
        pending = lines.pop();
        for (const line of lines) {
            const m = /"GET (\S+) HTTP\/[\d.]+" 200 /.exec(line);
            if (m) served.push(decodeURIComponent(m[1].split('?')[0]));
        }
    });
    return {
        url: `http://127.0.0.1:${port}/`,
        served,
        stop: () =>
            new Promise((resolve) => {
                if (child.exitCode !== null || child.signalCode !== null) return resolve();
                child.once('exit', resolve);
                child.kill('SIGTERM');
            }),
    };
}
