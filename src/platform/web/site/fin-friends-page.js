// The page around the game: the command line from the query string, the
// data folder in IndexedDB, the service worker. The contract tests rely on
// is in docs/web.md.
"use strict";

window.finFriends = { ready: false, exited: null, persist: () => {}, uploaded: null };

// The player's own files: a download of the bytes the game gives, and the
// file picker, whose choice the game takes from the file system (its name
// in `uploaded`) on a later frame.
window.finFriends.download = (name, bytes) => {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: "application/json" }));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
};
window.finFriends.upload = (path) => {
  const input = document.createElement("input");
  input.type = "file";
  input.accept = ".json,application/json";
  input.addEventListener("change", async () => {
    const file = input.files[0];
    if (!file) return;
    window.Module.FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
    window.finFriends.uploaded = file.name;
  });
  input.click();
};

(function () {
  const DATA = "/data";
  const SCRIPT = "/run.script";  // a fixed name: the query string names no file here
  const LANGUAGES = "@LANGUAGES@".split(" ");  // the catalogues the site has

  // The first of the browser's languages the game has a catalogue for.
  function browserLanguage() {
    for (const tag of navigator.languages || [navigator.language || ""]) {
      const [lang, region] = tag.split("-");
      const full = region ? lang.toLowerCase() + "_" + region.toUpperCase() : "";
      if (full && LANGUAGES.includes(full)) return full;
      if (LANGUAGES.includes(lang.toLowerCase())) return lang.toLowerCase();
      if (lang.toLowerCase() === "en") return "en";
    }
    return "en";
  }

  // The query string as the desktop's flags.
  function commandLine(query) {
    const args = ["--data-dir", DATA, "--assets", "/assets", "--renderer", "gpu",
                  "--window", innerWidth + "x" + innerHeight];
    for (const name of ["scene", "seed", "frames"])
      if (query.has(name)) args.push("--" + name, query.get(name));
    if (query.has("script")) args.push("--script", SCRIPT);
    args.push("--lang", query.get("lang") || browserLanguage());
    if (query.get("mute") === "1") args.push("--mute");
    return args;
  }

  // Each small file of the data folder is also copied into localStorage as
  // it is written or removed: that write is done when the call returns,
  // while IndexedDB's sync ends later and a tab closed before it loses the
  // file. IndexedDB stays the main store; the copy only fills its gaps.
  const MIRROR = "fin-friends" + DATA + "/";
  const MIRROR_MAX_BYTES = 64 * 1024;

  function mirror(FS, path) {
    const key = MIRROR + path.slice(DATA.length + 1);
    try {
      const bytes = FS.analyzePath(path).exists ? FS.readFile(path) : null;
      if (!bytes || bytes.length > MIRROR_MAX_BYTES) return localStorage.removeItem(key);
      let text = "";
      for (const b of bytes) text += String.fromCharCode(b);
      localStorage.setItem(key, JSON.stringify({ mtime: FS.stat(path).mtime.getTime(), bytes: btoa(text) }));
    } catch (e) {
      console.error("Could not copy " + path + " to localStorage: " + e);
    }
  }

  // Puts back each copied file that IndexedDB lacks or holds older; whether
  // any was.
  function restoreMirror(FS) {
    const keys = [];
    for (let i = 0; i < localStorage.length; i++) keys.push(localStorage.key(i));
    let restored = false;
    for (const key of keys) {
      const name = key.startsWith(MIRROR) ? key.slice(MIRROR.length) : "";
      if (!name || name.includes("/") || name.startsWith(".")) continue;
      const path = DATA + "/" + name;
      try {
        const copy = JSON.parse(localStorage.getItem(key));
        const stored = FS.analyzePath(path).exists ? FS.stat(path).mtime.getTime() : -Infinity;
        if (!(copy.mtime > stored)) continue;
        FS.writeFile(path, Uint8Array.from(atob(copy.bytes), (c) => c.charCodeAt(0)));
        FS.utime(path, copy.mtime, copy.mtime);
        restored = true;
      } catch (e) {
        console.error("Could not restore " + path + " from localStorage: " + e);
      }
    }
    return restored;
  }

  // Written through after every save; a save during a sync gets one more.
  function persister(FS) {
    let syncing = false, again = false;
    const sync = () => {
      syncing = true;
      FS.syncfs(false, (err) => {
        if (err) console.error("Could not keep the data folder: " + err);
        syncing = false;
        if (again) { again = false; sync(); }
      });
    };
    // The sync starts once the frame's writes are done: a file the frame
    // writes and then removes (the purchase journal) must not be listed
    // for a sync that reads it after.
    let queued = false;
    return (path) => {
      if (path) mirror(FS, path);
      if (syncing) again = true;
      else if (!queued) {
        queued = true;
        Promise.resolve().then(() => { queued = false; if (syncing) again = true; else sync(); });
      }
    };
  }

  const query = new URLSearchParams(location.search);
  const canvas = document.getElementById("canvas");
  window.Module = {
    canvas,
    arguments: commandLine(query),
    // Each line the game logs is already one console call; the rest of
    // stdout and stderr are its messages before or after the log.
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    preRun: [() => {
      // The page always has a display: naming SDL's driver for it tells the
      // game's check for one so.
      Module.ENV.SDL_VIDEODRIVER = "emscripten";
      const FS = Module.FS;
      FS.mkdir(DATA);
      FS.mount(Module.IDBFS || FS.filesystems.IDBFS, {}, DATA);
      window.finFriends.persist = persister(FS);
      Module.addRunDependency("data folder");
      FS.syncfs(true, (err) => {
        if (err) console.error("Could not load the data folder: " + err);
        if (restoreMirror(FS)) window.finFriends.persist();
        Module.removeRunDependency("data folder");
      });
      if (query.has("script")) {
        Module.addRunDependency("script");
        fetch(new URL(query.get("script"), location.href))
          .then((r) => { if (!r.ok) throw new Error(r.status + " " + r.statusText); return r.text(); })
          .then((text) => FS.writeFile(SCRIPT, text))
          .catch((e) => console.error("Could not fetch the script " + query.get("script") + ": " + e))
          .finally(() => Module.removeRunDependency("script"));
      }
    }],
  };

  // Keep what is stored: a browser may otherwise drop it when short of space.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    // A new version found waiting at the start takes over now: this page
    // reloads whole from it before the game has done anything.
    navigator.serviceWorker.register("sw.js").then((registration) => {
      if (registration.waiting && navigator.serviceWorker.controller && !window.finFriends.ready) {
        navigator.serviceWorker.addEventListener("controllerchange", () => location.reload());
        registration.waiting.postMessage("take over");
      } else {
        // Fetched in the background: a new version waits for the next visit.
        registration.update().catch(() => {});
      }
    }).catch(() => {});
  }
  // Keys the browser would act on (Backspace: back, Space: scroll).
  addEventListener("keydown", (e) => { if (e.key === "Backspace" || e.key === " ") e.preventDefault(); });
  // A long press or a pinch must not reach the browser.
  for (const type of ["touchstart", "touchmove", "gesturestart", "contextmenu", "selectstart", "dblclick"])
    document.addEventListener(type, (e) => { if (e.cancelable) e.preventDefault(); }, { passive: false });
})();
