// Curvista in headless Chromium, served from 127.0.0.1 as any static server
// would: what the user meets, read from the page's pixels and compared with
// what the Linux program shows (linux_reference.py).
// Usage: node browser_test.js SITE REFERENCE OUT
//   CURVISTA_CHROMIUM  the browser (default /usr/bin/chromium)
//   CURVISTA_WEB_PORT  the port to serve on (default: any free one)
'use strict';
const assert = require('assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { launchFresh } = require('./chromium');

const [site, reference, out] = process.argv.slice(2).map((p) => path.resolve(p));
const browser = process.env.CURVISTA_CHROMIUM || '/usr/bin/chromium';
if (!fs.existsSync(browser)) {
  console.error(`Chromium is missing (${browser}): install Debian's chromium (scripts/setup.sh web).`);
  process.exit(1);
}
const places = JSON.parse(fs.readFileSync(path.join(reference, 'places.json'), 'utf8'));
const TIMEOUT = 120000;

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// A page that paints from its own bytes alone, a line of text on the page's
// colour: the floor of a first paint in the browser, which the page's is
// measured against. Served beside the site, at a name the site has not.
const FLOOR_PATH = '/first-paint-floor.html';
const FLOOR_PAGE = '<!doctype html><html lang="th"><head><meta charset="utf-8"><title>Curvista</title>' +
  '<style>html, body { margin: 0; background: #333333; color: #fff; }</style></head><body>Curvista</body></html>';

// A static server, sending the precompressed copy where the browser takes it.
function serve() {
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (name === FLOOR_PATH) {
      response.writeHead(200, { 'Content-Type': TYPES['.html'] }).end(FLOOR_PAGE);
      return;
    }
    if (name.endsWith('/'))
      name += 'index.html';
    const file = path.join(site, path.normalize(name));
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Vary': 'Accept-Encoding' };
    let body = file;
    if (/\bbr\b/.test(request.headers['accept-encoding'] || '') && fs.existsSync(file + '.br')) {
      body = file + '.br';
      headers['Content-Encoding'] = 'br';
    }
    response.writeHead(200, headers);
    fs.createReadStream(body).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(Number(process.env.CURVISTA_WEB_PORT || 0), '127.0.0.1', () => resolve(server));
  });
}

async function poll(condition, what, timeout = TIMEOUT) {
  const deadline = Date.now() + timeout;
  let last;
  while (Date.now() < deadline) {
    last = await condition();
    if (last)
      return last;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`timed out waiting for ${what}`);
}

// Installed in every page: decodes a PNG given in base64 to its pixels as
// stored, with no colour management and no gamma.
function installPngDecoder() {
  window.decodePng = async (data) => {
    const image = await createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob(),
                                          { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, image.width, image.height);
  };
}

// Pixels are compared inside the page: it decodes PNG itself.
async function differingPixels(page, actual, expected) {
  return page.evaluate(async ([a, b]) => {
    const [x, y] = [await window.decodePng(a), await window.decodePng(b)];
    if (x.width !== y.width || x.height !== y.height)
      return x.width * x.height + y.width * y.height;
    let count = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      if (x.data[i] !== y.data[i] || x.data[i + 1] !== y.data[i + 1] || x.data[i + 2] !== y.data[i + 2])
        ++count;
    }
    return count;
  }, [actual.toString('base64'), expected.toString('base64')]);
}

// Where on the screen the picture shows, exactly, or null: for windows the
// window system places (the page puts a frame around them, bare X none).
async function find(page, expected) {
  const screen = await page.screenshot({ animations: 'disabled' });
  return page.evaluate(async ([a, b]) => {
    const [x, y] = [await window.decodePng(a), await window.decodePng(b)];
    const at = (image, px, py) => (py * image.width + px) * 4;
    for (let top = 0; top + y.height <= x.height; ++top) {
      for (let left = 0; left + y.width <= x.width; ++left) {
        let same = true;
        for (let row = 0; row < y.height && same; ++row) {
          for (let column = 0; column < y.width && same; ++column) {
            const i = at(x, left + column, top + row);
            const j = at(y, column, row);
            same = x.data[i] === y.data[j] && x.data[i + 1] === y.data[j + 1] && x.data[i + 2] === y.data[j + 2];
          }
        }
        if (same)
          return [left, top, y.width, y.height];
      }
    }
    return null;
  }, [screen.toString('base64'), fs.readFileSync(path.join(reference, expected)).toString('base64')]);
}

function clip([x, y, width, height]) {
  return { x, y, width, height };
}

async function shot(page, rect) {
  return page.screenshot({ clip: clip(rect), animations: 'disabled' });
}

async function sameAs(page, rect, referenceFile) {
  const expected = fs.readFileSync(path.join(reference, referenceFile));
  return (await differingPixels(page, await shot(page, rect), expected)) === 0;
}

async function click(page, [x, y, width, height], options = {}) {
  await page.mouse.click(x + Math.floor(width / 2), y + Math.floor(height / 2), options);
}

// The page started, its grid shown, and the linear dialog opened from the panel.
async function openTheLinearDialog(page, url) {
  await page.goto(url);
  await poll(() => sameAs(page, places.graph, 'grid.png'), 'the grid');
  const before = await shot(page, places.linear);
  await click(page, places.linearButton);
  await poll(() => changed(page, places.linear, before), 'the linear dialog');
}

async function changed(page, rect, before) {
  return (await differingPixels(page, await shot(page, rect), before)) > 0;
}

const tests = [];
function test(name, body) {
  tests.push({ name, body });
}

// Whether a frame of the screencast (a PNG in base64) shows each reference
// picture at its place ([[left, top], file] pairs), exactly; read by a page
// that decodes PNG, which decodes the frame once and keeps the pictures it
// has decoded: frames are read while the program starts.
async function frameShows(reader, frame, pictures) {
  const references = pictures.map(([[left, top], file]) =>
    [left, top, file, fs.readFileSync(path.join(reference, file)).toString('base64')]);
  return reader.evaluate(async ([frameData, all]) => {
    window.references ??= new Map();
    const image = await window.decodePng(frameData);
    for (const [left, top, file, data] of all) {
      if (!window.references.has(file))
        window.references.set(file, await window.decodePng(data));
      const expected = window.references.get(file);
      if (image.width < left + expected.width || image.height < top + expected.height)
        return false;
      for (let i = 0; i < expected.data.length; i += 4) {
        const j = ((top + Math.floor(i / 4 / expected.width)) * image.width + left + (i / 4) % expected.width) * 4;
        if (image.data[j] !== expected.data[i] || image.data[j + 1] !== expected.data[i + 1] ||
            image.data[j + 2] !== expected.data[i + 2])
          return false;
      }
    }
    return true;
  }, [frame, references]);
}

// Seconds from the page's navigation to the panel shown with the grid, as on
// Linux: the time the screen showed the first frame of them (Chromium's
// screencast, each frame read in a page of its own). A screenshot would come
// back later than the frame it shows, the later the busier the page.
async function secondsToThePanel(page, navigate) {
  const reader = await page.context().newPage();
  const cdp = await page.context().newCDPSession(page);
  try {
    await reader.evaluate(installPngDecoder);
    // The panel active, its first button focused, and the grid, as on Linux.
    const shows = ({ data }) => frameShows(reader, data, [[places.panel, 'panel.png'], [places.graph, 'grid.png']]);
    const frames = [];
    cdp.on('Page.screencastFrame', (frame) => {
      frames.push({ at: frame.metadata.timestamp * 1000, data: frame.data });
      cdp.send('Page.screencastFrameAck', { sessionId: frame.sessionId }).catch(() => {});
    });
    await cdp.send('Page.startScreencast', { format: 'png', everyNthFrame: 1 });
    await navigate();
    // The page's navigation on the wall clock the frames are stamped with,
    // read from the page itself: a clock read here would be late by the
    // call's round trip. The frames from its first paint on are the new
    // page's, not the one before it (the screencast starts with the screen
    // as it is).
    const navigated = await page.evaluate(() => performance.timeOrigin);
    const newFrames = async () => {
      const painted = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime);
      return painted === undefined ? [] : frames.filter(({ at }) => at >= navigated + painted);
    };
    // Frames are read only once the page's splash has gone, the program's
    // windows come: reading takes the machine's time, which the start would
    // pay.
    await poll(async () => {
      if (await page.evaluate(() => document.getElementById('splash') !== null))
        return false;
      const shown = await newFrames();
      return shown.length > 0 && shows(shown[shown.length - 1]);
    }, 'the panel and the grid, as the Linux program shows them');
    await cdp.send('Page.stopScreencast');
    for (const frame of await newFrames()) {
      if (await shows(frame))
        return (frame.at - navigated) / 1000;
    }
    throw new Error('no frame showed the panel and the grid');
  } finally {
    await cdp.detach();
    await reader.close();
  }
}

// Milliseconds from the page's navigation to its first paint that is not blank.
async function firstPaint(page) {
  return page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime);
}

// Once the program is up, its worker has stored the whole site.
async function siteStored(page) {
  await started(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await poll(() => page.evaluate(() => caches.keys().then(async (names) => {
    for (const name of names) {
      if ((await (await caches.open(name)).keys()).length >= 11)
        return true;
    }
    return false;
  })), 'the site stored');
}

// The first paint of a first visit of its own, with no screencast
// competing for the machine.
async function firstPaintOfAFirstVisit(url) {
  const { context, close } = await launchFresh({ viewport: { width: 1024, height: 768 } });
  try {
    const page = context.pages()[0] || await context.newPage();
    await page.goto(url);
    return await poll(() => firstPaint(page), 'the page\'s first paint');
  } finally {
    await close();
  }
}

test('the panel and the graph at their places, the grid as on Linux', async ({ page, url }) => {
  const floor = await firstPaintOfAFirstVisit(new URL(FLOOR_PATH, url).href);
  const painted = await firstPaintOfAFirstVisit(url);
  const first = await secondsToThePanel(page, () => page.goto(url));
  fs.writeFileSync(path.join(out, 'started.png'), await page.screenshot());
  // Again, as a student comes back: the site from the worker's store.
  await siteStored(page);
  const repeat = await secondsToThePanel(page, () => page.goto(url));
  const reload = await secondsToThePanel(page, () => page.reload());
  await page.context().setOffline(true);
  const offline = await secondsToThePanel(page, () => page.reload());
  await page.context().setOffline(false);
  // For the start-up budget's note, not a test: all include the splash.
  process.stdout.write(`start to grid: page ${first.toFixed(3)} s, repeat visit ${repeat.toFixed(3)} s, ` +
                       `reload ${reload.toFixed(3)} s, offline reload ${offline.toFixed(3)} s, ` +
                       `first paint ${Math.round(painted)} ms, its floor ${Math.round(floor)} ms\n`);
});

// The page as the screen showed it, frame by frame, from when it is opened
// (Chromium's screencast, every frame it paints) until stopped.
async function recordFrames(page, maxWidth) {
  const cdp = await page.context().newCDPSession(page);
  const frames = [];
  cdp.on('Page.screencastFrame', (frame) => {
    frames.push(frame.data);
    cdp.send('Page.screencastFrameAck', { sessionId: frame.sessionId }).catch(() => {});
  });
  await cdp.send('Page.startScreencast', { format: 'png', everyNthFrame: 1, maxWidth, maxHeight: 4096 });
  // The screencast starts with the screen as it is, the page before: that
  // frame is not the new page's.
  await poll(() => frames.length > 0, 'the screencast\'s first frame');
  frames.length = 0;
  return { frames, stop: () => cdp.send('Page.stopScreencast') };
}

// The splash's picture at one pixel to one, which the page carries in itself.
function splashPicture() {
  const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  return Buffer.from(page.match(/<img id="splash" src="data:image\/png;base64,([^"]*)"/)[1], 'base64');
}

// The splash window's size in logical pixels: its picture's at one pixel to one.
function splashSize() {
  const picture = splashPicture();
  return [picture.readUInt32BE(16), picture.readUInt32BE(20)];
}

// The program's screen and the page before it come in this colour.
const SCREEN_COLOUR = 0x33;

// For each frame, the box around what is not the screen's colour, in the
// frame's pixels, or null for a frame all of one colour (nothing shown yet);
// and whether the frame shows the picture at the box.
async function framesShown(page, frames, picture) {
  const reader = await page.context().newPage();
  try {
    await reader.evaluate(installPngDecoder);
    return await framesShownIn(reader, frames, picture);
  } finally {
    await reader.close();
  }
}

// The same, read by a page that decodes PNG.
async function framesShownIn(reader, frames, picture) {
  return reader.evaluate(async ([all, pictureData, colour]) => {
      const expected = pictureData && await window.decodePng(pictureData);
      const shown = [];
      for (const data of all) {
        const image = await window.decodePng(data);
        const d = image.data;
        let [left, top, right, bottom, oneColour] = [Infinity, Infinity, -1, -1, true];
        for (let y = 0; y < image.height; ++y) {
          for (let x = 0; x < image.width; ++x) {
            const i = (y * image.width + x) * 4;
            oneColour = oneColour && d[i] === d[0] && d[i + 1] === d[1] && d[i + 2] === d[2];
            if (d[i] !== colour || d[i + 1] !== colour || d[i + 2] !== colour)
              [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
          }
        }
        if (oneColour) {
          shown.push(null);
          continue;
        }
        const box = [left, top, right - left + 1, bottom - top + 1];
        let same = expected !== null && box[2] === expected.width && box[3] === expected.height;
        for (let i = 0; same && i < expected.data.length; i += 4) {
          const j = ((top + Math.floor(i / 4 / expected.width)) * image.width + left + (i / 4) % expected.width) * 4;
          same = d[j] === expected.data[i] && d[j + 1] === expected.data[i + 1] && d[j + 2] === expected.data[i + 2];
        }
        shown.push({ box, same });
      }
      return shown;
    }, [frames, picture ? picture.toString('base64') : null, SCREEN_COLOUR]);
}

// From the first frame that shows anything, the splash shows at the box in
// every frame until the program's windows take its place: nothing blank and
// nothing else between. Returns the frames of the splash.
function splashUntilThePanel(shown, box, tolerance) {
  const first = shown.findIndex((frame) => frame !== null);
  assert(first >= 0, 'the page showed nothing');
  const near = (frame) => frame && frame.box.every((v, i) => Math.abs(v - box[i]) <= tolerance);
  const splash = shown.slice(first);
  const end = splash.findIndex((frame) => !near(frame));
  assert(end !== 0, `the first paint shows ${JSON.stringify(shown[first])}, not the splash at ${box}`);
  const after = splash[end];
  assert(end < 0 || (after && after.box[2] * after.box[3] > box[2] * box[3]),
         `after the splash a frame showed ${JSON.stringify(after)}, not the program's windows`);
  return end < 0 ? splash : splash.slice(0, end);
}

// Once the splash has gone, a few frames of the program's windows, recorded
// without a screenshot: a screenshot of a part of the page would change the
// frames' size as it is taken.
async function windowsFollowTheSplash(page, screencast) {
  await poll(() => page.evaluate(() => window.workerRegisteredAt !== undefined), 'the splash to go');
  const splashArea = splashSize().reduce((a, b) => a * b);
  await poll(async () => {
    const [last] = await framesShownIn(page, screencast.frames.slice(-1), null);
    return last && last.box[2] * last.box[3] > splashArea;
  }, 'a frame of the windows');
  await screencast.stop();
}

test('the splash shows from the page\'s first paint, the program\'s own taking its place, also on later visits and offline', async ({ page, url }) => {
  await page.addInitScript(noteTheWorkersComing);
  const picture = splashPicture();
  // Centred on the designs' screen, as the program centres it.
  const [width, height] = splashSize();
  const designed = [Math.floor((1024 - width) / 2), Math.floor((768 - height) / 2), width, height];
  // A first visit, a repeat visit (the site from the worker's store, where
  // the program comes sooner and takes over the splash: nothing on the
  // screen may change as it does) and a visit offline.
  const visits = [
    ['a first visit', () => page.goto(url)],
    ['a repeat visit', async () => {
      await siteStored(page);
      await page.goto(url);
    }],
    ['a visit offline', async () => {
      await page.context().setOffline(true);
      await page.reload();
    }],
  ];
  const reader = await page.context().newPage();
  await reader.evaluate(installPngDecoder);
  try {
    for (const [visit, open] of visits) {
      const screencast = await recordFrames(page, 1024);
      await open();
      await windowsFollowTheSplash(page, screencast);
      const shown = await framesShown(page, screencast.frames, picture);
      const splash = splashUntilThePanel(shown, designed, 0);
      assert(splash.every((frame) => frame.same), `on ${visit} a frame of the splash differs from its picture`);
      // The windows' first frame shows the panel as it stays, active, its
      // first button focused: not inactive first.
      const windows = screencast.frames[shown.findIndex((frame) => frame !== null) + splash.length];
      assert(await frameShows(reader, windows, [[places.panel, 'panel.png']]),
             `on ${visit} the panel first showed otherwise than as it stays`);
      // The program keeps it for the rest of the second, counted from the
      // page's opening; its worker is registered as the splash goes.
      const gone = await page.evaluate(() => window.workerRegisteredAt);
      assert(gone >= 1000, `on ${visit} the splash went ${gone} ms after the page began to open`);
    }
  } finally {
    await page.context().setOffline(false);
    await reader.close();
  }
});

test('the page shows its splash nowhere before placing it', async ({ page, url }) => {
  // The page as a busy machine may paint it: parsed up to the splash, not yet
  // to the script that places it, the picture already loaded.
  const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  const parsed = html.slice(0, html.indexOf('>', html.indexOf('<img id="splash"')) + 1);
  await page.route(url, (route) => route.fulfill({ contentType: TYPES['.html'], body: parsed }));
  await page.goto(url);
  await poll(() => page.evaluate(() => document.getElementById('splash').complete), 'the splash\'s picture');
  const [shown] = await framesShownIn(page, [(await page.screenshot()).toString('base64')], null);
  assert.strictEqual(shown, null, `the page showed ${JSON.stringify(shown)} before placing its splash`);
});

test('the page paints its splash from its own bytes, before any other request is answered', async ({ page, url }) => {
  // Every request but the page's left unanswered, as on a slow connection.
  await page.route((requested) => requested.href !== url, () => {});
  await page.goto(url, { waitUntil: 'commit' });
  const [width, height] = splashSize();
  const designed = [Math.floor((1024 - width) / 2), Math.floor((768 - height) / 2), width, height];
  const shown = await poll(async () => {
    // Before its first frame a page just committed has nothing to capture.
    const picture = await page.screenshot().catch(() => null);
    if (!picture)
      return null;
    const [frame] = await framesShownIn(page, [picture.toString('base64')], splashPicture());
    return frame;
  }, 'the splash');
  assert.deepStrictEqual(shown, { box: designed, same: true }, 'the splash is not whole at its place');
});

test('a page opened behind other tabs starts the program before it is seen', async ({ page, url }) => {
  // As a tab opened in the background: hidden, and drawing no frames.
  await page.addInitScript(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    window.requestAnimationFrame = () => 0;
  });
  await page.goto(url);
  await poll(() => page.evaluate(() => document.getElementById('qtcanvas').style.display === 'block'),
             'the program started in the hidden page');
});

test('a phone\'s page shows the splash fitted, where the program then shows its own', async ({ url }) => {
  const viewport = { width: 390, height: 844 };
  const phone = await launchFresh({ viewport, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
  try {
    const page = phone.context.pages()[0] || await phone.context.newPage();
    listenToTheConsole(page);
    await page.addInitScript(installPngDecoder);
    await page.addInitScript(noteTheWorkersComing);
    const screencast = await recordFrames(page, viewport.width);
    await page.goto(url);
    await windowsFollowTheSplash(page, screencast);
    const graph = await wholeGraph(page, 360);
    // The scale the program took for the page, read off the graph it shows.
    const scale = graph[2] / places.graph[2];
    const [width, height] = splashSize().map((size) => Math.round(size * scale));
    const fitted = [Math.round((viewport.width - width) / 2), Math.round((viewport.height - height) / 2), width, height];
    splashUntilThePanel(await framesShown(page, screencast.frames, null), fitted, 2);
  } finally {
    await phone.close();
  }
});

test('a line drawn with Enter in the linear dialog, as on Linux', async ({ page, url }) => {
  await openTheLinearDialog(page, url);
  await page.keyboard.press('Enter');
  const drawn = await shot(page, places.linear);
  await poll(() => changed(page, places.linear, drawn), 'the line');
  fs.writeFileSync(path.join(out, 'line-dialog.png'), await page.screenshot());
  await click(page, places.close);
  await poll(() => sameAs(page, places.graph, 'line.png'), 'the line, as the Linux program draws it');
});

test('the panel takes the keys again once a dialog it opened is closed', async ({ page, url }) => {
  await openTheLinearDialog(page, url);
  const open = await shot(page, places.linear);
  await click(page, places.close);
  await poll(() => changed(page, places.linear, open), 'the linear dialog closed');
  const closed = await shot(page, places.linear);
  // The panel's linear button still has the focus: Space opens the dialog again.
  await page.keyboard.press('Space');
  await poll(() => changed(page, places.linear, closed), 'the linear dialog opened again by Space');
});

// The graph once the linear dialog has drawn and been closed.
async function graphAfterTheLine(page) {
  await poll(async () => !(await sameAs(page, places.graph, 'grid.png')), 'the line');
  await click(page, places.close);
  return poll(async () => {
    const [one, two] = [await shot(page, places.graph), await shot(page, places.graph)];
    return one.equals(two) && one;
  }, 'the graph to settle');
}

// Whether a phone would show its keyboard: a text field has the page's focus
// (the canvas, editable for the clipboard, asks for none).
async function keyboardOffered(page) {
  return page.evaluate(() => document.activeElement.localName === 'input' &&
                             document.getElementById('qtcanvas').getAttribute('inputmode') === 'none');
}

// What a phone's on-screen keyboard sends: no keys, only the text it commits,
// or, for Backspace, the deletion it asks for.
async function deleteBackwards(page, times) {
  for (let time = 0; time < times; ++time) {
    await page.evaluate(() => document.activeElement.dispatchEvent(
      new InputEvent('beforeinput', { inputType: 'deleteContentBackward', bubbles: true, cancelable: true })));
  }
}

test('text a phone\'s keyboard or an input method commits fills the boxes, and Enter draws', async ({ page, url }) => {
  // y = 0.5x - 3 typed key by key, as on Linux, for the phone to equal.
  await openTheLinearDialog(page, url);
  for (const [value, next] of [['0.5', 'Tab'], ['-3', 'Enter']]) {
    await page.keyboard.press('Control+a');
    await page.keyboard.type(value);
    await page.keyboard.press(next);
  }
  const typed = await graphAfterTheLine(page);

  const phone = await launchFresh({ viewport: { width: 1024, height: 768 }, isMobile: true, hasTouch: true });
  try {
    const tapped = phone.context.pages()[0] || await phone.context.newPage();
    listenToTheConsole(tapped);
    await tapped.addInitScript(installPngDecoder);
    await tapped.goto(url);
    await poll(() => sameAs(tapped, places.graph, 'grid.png'), 'the grid on the phone');
    const tap = ([x, y, width, height]) => tapped.touchscreen.tap(x + Math.floor(width / 2), y + Math.floor(height / 2));
    // The keyboard is offered for a box only.
    await tap(places.graph);
    await poll(async () => !(await keyboardOffered(tapped)), 'no keyboard for the graph');
    const before = await shot(tapped, places.linear);
    await tap(places.linearButton);
    await poll(() => changed(tapped, places.linear, before), 'the linear dialog on the phone');
    await tap(places.slopeBox);
    await poll(() => keyboardOffered(tapped), 'the keyboard for the m box');
    await deleteBackwards(tapped, 3);
    await tapped.keyboard.insertText('0.5');
    // An input method composes, then commits.
    await tap(places.constantBox);
    await deleteBackwards(tapped, 4);
    const session = await phone.context.newCDPSession(tapped);
    await session.send('Input.imeSetComposition', { text: '-', selectionStart: 1, selectionEnd: 1 });
    await session.send('Input.imeSetComposition', { text: '-3', selectionStart: 2, selectionEnd: 2 });
    await session.send('Input.insertText', { text: '-3' });
    await tapped.keyboard.press('Enter');
    const drawn = await graphAfterTheLine(tapped);
    fs.writeFileSync(path.join(out, 'phone.png'), await tapped.screenshot());
    assert.strictEqual(await differingPixels(tapped, drawn, typed), 0, 'the phone drew another line');
  } finally {
    await phone.close();
  }
});

test('a parabola drawn from the parabola dialog, as on Linux', async ({ page, url }) => {
  await page.goto(url);
  await poll(() => sameAs(page, places.graph, 'grid.png'), 'the grid');
  const before = await shot(page, places.parabola);
  await click(page, places.parabolaButton);
  await poll(() => changed(page, places.parabola, before), 'the parabola dialog');
  // a, b and c in the boxes' tab order, as the Linux program was given them.
  for (const [index, value] of places.parabolaValues.entries()) {
    await page.keyboard.press('Control+a');
    await page.keyboard.type(value);
    await page.keyboard.press(index + 1 < places.parabolaValues.length ? 'Tab' : 'Enter');
  }
  await poll(async () => !(await sameAs(page, places.graph, 'grid.png')), 'the parabola');
  await click(page, places.parabolaClose);
  await poll(() => sameAs(page, places.graph, 'parabola.png'), 'the parabola, as the Linux program draws it');
});

test('the colour dialog is modal and its Cancel closes it', async ({ page, url }) => {
  await page.goto(url);
  await poll(() => sameAs(page, places.graph, 'grid.png'), 'the grid');
  const linear = await shot(page, places.linear);
  await click(page, places.option);
  const colours = await poll(() => find(page, 'colours.png'), 'the colour dialog, as the Linux program shows it');
  // While it is open the panel takes no clicks: had this one opened the linear
  // dialog, it would show once the colour dialog has gone, as events come in order.
  await click(page, places.linearButton);
  const [x, y] = [colours[0] - places.colours[0], colours[1] - places.colours[1]];
  await click(page, [places.cancel[0] + x, places.cancel[1] + y, places.cancel[2], places.cancel[3]]);
  await poll(async () => !(await sameAs(page, colours, 'colours.png')), 'the colour dialog to close');
  assert(!(await changed(page, places.linear, linear)), 'the panel took a click while the colour dialog was open');
  // Closed, it blocks nothing: the panel opens the linear dialog again.
  await click(page, places.linearButton);
  await poll(() => changed(page, places.linear, linear), 'the linear dialog after the colour dialog');
});

test('a colour box opens the colour chooser inside the modal colour dialog', async ({ page, url }) => {
  await page.goto(url);
  await poll(() => sameAs(page, places.graph, 'grid.png'), 'the grid');
  const linear = await shot(page, places.linear);
  await click(page, places.option);
  const colours = await poll(() => find(page, 'colours.png'), 'the colour dialog');
  // The background's box, the last in the frame.
  const [x, y] = [colours[0] - places.colours[0], colours[1] - places.colours[1]];
  const box = places.colourBoxes[places.colourBoxes.length - 1];
  await click(page, [box[0] + x, box[1] + y, box[2], box[3]]);
  await poll(async () => !(await sameAs(page, colours, 'colours.png')), 'the colour chooser');
  await page.keyboard.press('Escape');
  await poll(() => sameAs(page, colours, 'colours.png'), 'the colour dialog again, the chooser gone');
  await click(page, [places.cancel[0] + x, places.cancel[1] + y, places.cancel[2], places.cancel[3]]);
  await poll(async () => !(await sameAs(page, colours, 'colours.png')), 'the colour dialog to close');
  await click(page, places.linearButton);
  await poll(() => changed(page, places.linear, linear), 'the linear dialog, the program going on');
});

test('a runtime error shows its message and the program goes on', async ({ page, url }) => {
  await openTheLinearDialog(page, url);
  // A slope too large: leaving the box reports it.
  // The message box is the platform's own, lettered in its own font: where
  // the Linux program shows its icon, only the message can change the screen.
  await page.keyboard.press('Control+a');
  await page.keyboard.type(places.overflow);
  const typed = await shot(page, places.message);
  await page.keyboard.press('Tab');
  await poll(() => changed(page, places.message, typed), 'the message');
  fs.writeFileSync(path.join(out, 'error.png'), await page.screenshot());
  await page.keyboard.press('Enter');
  await poll(async () => !(await changed(page, places.message, typed)), 'the message to close');
  // The program goes on: the dialog still draws.
  await click(page, places.linear);
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Control+a');
  await page.keyboard.type('1');
  await page.keyboard.press('Enter');
  await poll(async () => !(await sameAs(page, places.graph, 'grid.png')), 'a line after the error');
});

// The graph takes the keys once the page has made it active, which it does as
// it gets to it: the title bar the page draws over the panel then turns grey.
async function activateTheGraph(page) {
  await poll(() => sameAs(page, places.panel, 'panel.png'), 'the panel, active');
  const [x, y, width] = places.panel;
  const title = [x, y - 20, width, 16];
  const active = await shot(page, title);
  await click(page, places.graph);
  await poll(() => changed(page, title, active), 'the graph, active');
}

test('a saved SVG arrives as a download', async ({ page, url }) => {
  await page.goto(url);
  await poll(() => sameAs(page, places.graph, 'grid.png'), 'the grid');
  await activateTheGraph(page);
  const downloaded = page.waitForEvent('download', { timeout: TIMEOUT });
  const screen = [0, 0, 1024, 768];
  const before = await shot(page, screen);
  await page.keyboard.press('Control+s');
  await poll(() => changed(page, screen, before), 'the save dialog');
  await page.keyboard.press('Control+a');
  await page.keyboard.type('graph.svg');
  await page.keyboard.press('Enter');
  const download = await downloaded;
  assert.strictEqual(download.suggestedFilename(), 'graph.svg');
  const file = path.join(out, 'graph.svg');
  await download.saveAs(file);
  const svg = fs.readFileSync(file, 'utf8');
  assert(svg.includes('<svg'), 'the download is no SVG');
});

// Qt's own widgets run a few menus that would wait (here the save dialog's
// list's): in the page such a menu returns at once, saying so, and the
// program goes on.
test('a menu of Qt\'s own that would wait does not stop the page', async ({ page, url }) => {
  const saysSo = (line) => line.includes('nested event loop cannot wait');
  const returned = [];
  page.on('console', (message) => {
    if (saysSo(message.text()))
      returned.push(message.text());
  });
  await page.goto(url);
  await poll(() => sameAs(page, places.graph, 'grid.png'), 'the grid');
  const linear = await shot(page, places.linear);
  await activateTheGraph(page);
  const screen = [0, 0, 1024, 768];
  const before = await shot(page, screen);
  await page.keyboard.press('Control+s');
  await poll(() => changed(page, screen, before), 'the save dialog');
  // The dialog stands over the graph's middle, its list of files there.
  await click(page, places.graph, { button: 'right' });
  await poll(() => returned.length > 0, 'the list\'s menu to return');
  await page.keyboard.press('Escape');
  await poll(() => sameAs(page, places.graph, 'grid.png'), 'the save dialog closed');
  await click(page, places.linearButton);
  await poll(() => changed(page, places.linear, linear), 'the linear dialog, the program going on');
  // Expected here; anywhere else it would tell of a wait the program missed.
  consoleLines = consoleLines.filter((line) => !saysSo(line));
});

// The graph's menu's entries, counted up from its bottom; the arrow keys pass
// over its separators.
const MENU = { copyLink: 0, openLesson: 1, saveLesson: 2, saveSound: 3, table: 7 };

// The graph's menu, opened with the right button, with its entry that many
// places up from the bottom chosen: from none, the menu wraps to its last.
async function chooseFromTheGraphsMenu(page, upFromTheBottom) {
  const screen = [0, 0, 1024, 768];
  const before = await shot(page, screen);
  await click(page, places.graph, { button: 'right' });
  await poll(() => changed(page, screen, before), 'the graph\'s menu');
  for (let step = 0; step <= upFromTheBottom; ++step)
    await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Enter');
}

test('a lesson saves as a download and opens again from the visitor\'s files', async ({ page, url }) => {
  await openTheLinearDialog(page, url);
  await page.keyboard.press('Enter');
  await click(page, places.close);
  await poll(() => sameAs(page, places.graph, 'line.png'), 'the line');

  // The save dialog proposes the lesson's name: Enter takes it, once the
  // dialog has come.
  let download = null;
  page.waitForEvent('download', { timeout: TIMEOUT }).then((arrived) => { download = arrived; }, () => {});
  await chooseFromTheGraphsMenu(page, MENU.saveLesson);
  await poll(async () => {
    if (!download)
      await page.keyboard.press('Enter');
    return download;
  }, 'the lesson as a download');
  assert(download.suggestedFilename().endsWith('.curvista'), `the download is ${download.suggestedFilename()}`);
  const file = path.join(out, 'lesson.curvista');
  await download.saveAs(file);

  // The bare address starts bare: the lesson comes back from the file.
  await page.goto(url);
  await poll(() => sameAs(page, places.graph, 'grid.png'), 'the grid, on the next visit');
  const chooser = page.waitForEvent('filechooser', { timeout: TIMEOUT });
  await chooseFromTheGraphsMenu(page, MENU.openLesson);
  await (await chooser).setFiles(file);
  await poll(() => sameAs(page, places.graph, 'line.png'), 'the line, from the lesson');
});

// The line drawn from the linear dialog, the dialog closed again.
async function drawTheLine(page, url) {
  await openTheLinearDialog(page, url);
  await page.keyboard.press('Enter');
  await click(page, places.close);
  await poll(() => sameAs(page, places.graph, 'line.png'), 'the line');
}

test('the table of values plots the line\'s points, as on Linux', async ({ page, url }) => {
  await drawTheLine(page, url);
  await chooseFromTheGraphsMenu(page, MENU.table);
  // The table opens over the graph's right side, its first box taking the
  // keys once the page has made it active: Enter plots (pressed until then;
  // before, the graph takes it and does nothing), six Tabs reach its close button.
  const [left, top, width, height] = places.graph;
  const dots = [left, top, Math.floor(width / 2), height];
  const before = await shot(page, dots);
  await poll(async () => {
    await page.keyboard.press('Enter');
    return changed(page, dots, before);
  }, 'the points');
  fs.writeFileSync(path.join(out, 'table.png'), await page.screenshot());
  for (let tab = 0; tab < 6; ++tab)
    await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  // The pointer off the graph, whose tooltip would cover it.
  await page.mouse.move(1023, 767);
  await poll(() => sameAs(page, places.graph, 'dots.png'), 'the points, as the Linux program draws them');
});

// Installed before the page's own scripts: the audio contexts the page makes
// and the buffers it plays, with the keys pressed, on the page's clock; and a
// pitch read off a buffer as the browser renders it.
function listenToTheSound() {
  const heard = window.heard = { contexts: [], played: [], keys: [] };
  const Context = window.AudioContext;
  window.AudioContext = class extends Context {
    constructor(...options) {
      super(...options);
      heard.contexts.push({ context: this, at: performance.now() });
    }
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...when) {
    // Not the test's own rendering, offline.
    if (this.context instanceof Context) {
      const played = { buffer: this.buffer, context: this.context, at: this.context.currentTime, ended: false };
      this.addEventListener('ended', () => { played.ended = true; });
      heard.played.push(played);
    }
    return start.apply(this, when);
  };
  addEventListener('keydown', (event) => heard.keys.push({ key: event.key, at: performance.now() }), true);
  // The frames from..to of the buffer rendered through an offline context:
  // the pitch, from where the sound rises through a quarter of its peak
  // once it has been below the negative quarter (the hiss under a curve
  // below the x-axis crosses zero between a tone's crossings), and how much
  // louder the right side is than the left.
  window.pitchOf = async (buffer, from, to) => {
    const offline = new OfflineAudioContext(buffer.numberOfChannels, buffer.length, buffer.sampleRate);
    const source = offline.createBufferSource();
    source.buffer = buffer;
    source.connect(offline.destination);
    source.start(0);
    const rendered = await offline.startRendering();
    const [left, right] = [0, 1].map((side) => rendered.getChannelData(side).subarray(from, to));
    const both = left.map((value, i) => value + right[i]);
    const threshold = both.reduce((peak, value) => Math.max(peak, Math.abs(value)), 0) / 4;
    const rises = [];
    let below = false;
    for (let i = 1; i < both.length; ++i) {
      if (both[i] < -threshold) {
        below = true;
      } else if (below && both[i - 1] < threshold && both[i] >= threshold) {
        rises.push(i - 1 + (threshold - both[i - 1]) / (both[i] - both[i - 1]));
        below = false;
      }
    }
    const energy = (side) => side.reduce((sum, value) => sum + value * value, 0);
    return { hz: (rises.length - 1) / (rises[rises.length - 1] - rises[0]) * rendered.sampleRate,
             side: Math.sqrt(energy(right) / energy(left)) };
  };
}

// What the page heard: the audio contexts made, the buffers played (their
// sizes) and the keys, in order.
async function soundHeard(page) {
  return page.evaluate(() => ({
    contexts: window.heard.contexts.map(({ at }) => at),
    played: window.heard.played.map(({ buffer, at, ended }) =>
      ({ frames: buffer.length, channels: buffer.numberOfChannels, rate: buffer.sampleRate, at, ended })),
    keys: window.heard.keys,
  }));
}

// The buffer the key makes the page play.
async function bufferPlayedFor(page, key) {
  const before = (await soundHeard(page)).played.length;
  await page.keyboard.press(key);
  const { played } = await poll(async () => {
    const heard = await soundHeard(page);
    return heard.played.length > before && heard;
  }, `a sound for ${key}`);
  assert.strictEqual(played.length, before + 1, `${key} played ${played.length - before} buffers`);
  return { index: before, ...played[before] };
}

// The pitch of the curve's height y, and how much louder the right side is
// than the left at x (equal power, all left at x = -35, all right at 35).
const pitchAt = (y) => 200 * 8 ** ((y + 35) / 70);
const sideAt = (x) => Math.tan((x + 35) / 70 * Math.PI / 2);

// Within 2 %.
function near(found, expected, what) {
  assert(Math.abs(found / expected - 1) <= 0.02, `${what}: ${found.toFixed(3)}, not ${expected.toFixed(3)}`);
}

test('hearing the graph: each trace step its pitch, Space the curve, saved as WAVE', async ({ page, url }) => {
  await page.addInitScript(listenToTheSound);
  // y = x - 5: the trace starts at its y-intercept (0, -5); its root is at x = 5.
  await page.goto(lessonLink(url, {
    format: 'curvista-lesson', version: 1,
    colours: { axes: '#646464', grid: '#dcdcdc', curves: '#000000', paper: '#ffffff' },
    curves: [{ kind: 'line', m: 1, c: -5 }],
  }));
  await started(page);
  await poll(async () => !(await sameAs(page, places.graph, 'grid.png')), 'the line, from the link');
  await activateTheGraph(page);
  // Browsers let a page sound only from a user's gesture: nothing before a key.
  assert.deepStrictEqual((await soundHeard(page)).contexts, [], 'an audio context before any key');

  // A step sounds 0.1 s, 5 ms of it rising and 5 ms falling; read after a
  // key point's earcon (two blips in 70 ms) where it has one.
  const step = 4410;
  const [edge, earcon] = [220, 3087];
  const steps = [
    ['s', 'hearing on, the trace started at x = 0', 0, edge],
    ['ArrowRight', 'a step right', 1, edge],
    ['Control+ArrowRight', 'the next key point, the root', 5, earcon],
  ];
  for (const [key, what, x, from] of steps) {
    const played = await bufferPlayedFor(page, key);
    assert.deepStrictEqual([played.frames, played.channels, played.rate], [step, 2, 44100],
                           `${what}: the buffer played`);
    const { hz, side } = await page.evaluate(([index, from, to]) =>
      window.pitchOf(window.heard.played[index].buffer, from, to), [played.index, from, step - edge]);
    process.stdout.write(`${what}: ${hz.toFixed(1)} Hz, right to left ${side.toFixed(3)}\n`);
    near(hz, pitchAt(x - 5), `${what}, the pitch`);
    near(side, sideAt(x), `${what}, the right side to the left`);
  }
  const heard = await soundHeard(page);
  assert.strictEqual(heard.contexts.length, 1, `${heard.contexts.length} audio contexts`);
  const pressed = heard.keys.find(({ key }) => key === 's');
  assert(pressed && heard.contexts[0] >= pressed.at,
         `the audio context came at ${heard.contexts[0]} ms, S at ${pressed && pressed.at} ms`);

  // Space plays from the trace's x to the right edge, the whole grid in 3 s
  // unless [ makes it longer or ] shorter, a second a press; Space again
  // stops it. Escape, T and Ctrl+Right bring the trace back to the root.
  const sweepFrames = (seconds, x) => Math.round(seconds * 44100 * (35 - x) / 70);
  const backToTheRoot = async () => {
    await page.keyboard.press('Space');
    await page.keyboard.press('Escape');
    await bufferPlayedFor(page, 't');
    await bufferPlayedFor(page, 'Control+ArrowRight');
  };
  assert.strictEqual((await bufferPlayedFor(page, 'Space')).frames, sweepFrames(3, 5), 'the 3 s sweep from x = 5');
  await backToTheRoot();
  for (let press = 0; press < 3; ++press)
    await page.keyboard.press('[');
  const sweep = await bufferPlayedFor(page, 'Space');
  assert.strictEqual(sweep.frames, sweepFrames(6, 5), 'the 6 s sweep from x = 5');
  // The trace follows the sound: stopped once it has played a while, Space
  // plays again from further on.
  await poll(() => page.evaluate((index) => {
    const { context, at } = window.heard.played[index];
    return context.currentTime - at >= 0.3;
  }, sweep.index), 'the sweep to play 0.3 s');
  await page.keyboard.press('Space');
  const further = await bufferPlayedFor(page, 'Space');
  assert(further.frames <= sweep.frames - 0.25 * 44100,
         `played again, the sweep lasts ${further.frames} frames, from ${sweep.frames}: the trace did not follow`);
  await backToTheRoot();
  for (let press = 0; press < 4; ++press)
    await page.keyboard.press(']');
  assert.strictEqual((await bufferPlayedFor(page, 'Space')).frames, sweepFrames(2, 5), 'the 2 s sweep from x = 5');
  await page.keyboard.press('Space');

  // - and + step the volume by a tenth from 0.8, each heard at once.
  const peak = (index) => page.evaluate((index) => {
    const { buffer } = window.heard.played[index];
    const sidePeak = (side) => buffer.getChannelData(side).reduce((most, value) => Math.max(most, Math.abs(value)), 0);
    return Math.max(sidePeak(0), sidePeak(1));
  }, index);
  const loudest = await peak((await bufferPlayedFor(page, '-')).index);
  for (const [key, volume] of [['-', 0.6], ['+', 0.7]])
    near(await peak((await bufferPlayedFor(page, key)).index) / loudest, volume / 0.7, `the peak after ${key}`);

  // The whole curve saved: a download of a WAVE file, 16-bit stereo at
  // 44.1 kHz, the 2 s sweep.
  let download = null;
  page.waitForEvent('download', { timeout: TIMEOUT }).then((arrived) => { download = arrived; }, () => {});
  await chooseFromTheGraphsMenu(page, MENU.saveSound);
  await poll(async () => {
    if (!download)
      await page.keyboard.press('Enter');
    return download;
  }, 'the sound as a download');
  assert(download.suggestedFilename().endsWith('.wav'), `the download is ${download.suggestedFilename()}`);
  const file = path.join(out, 'curve.wav');
  await download.saveAs(file);
  const wav = fs.readFileSync(file);
  const frames = sweepFrames(2, -35);
  assert.deepStrictEqual(
    [wav.toString('latin1', 0, 4), wav.readUInt32LE(4), wav.toString('latin1', 8, 16), wav.readUInt32LE(16),
     wav.readUInt16LE(20), wav.readUInt16LE(22), wav.readUInt32LE(24), wav.readUInt32LE(28), wav.readUInt16LE(32),
     wav.readUInt16LE(34), wav.toString('latin1', 36, 40), wav.readUInt32LE(40), wav.length],
    ['RIFF', 36 + frames * 4, 'WAVEfmt ', 16, 1, 2, 44100, 44100 * 4, 4, 16, 'data', frames * 4, 44 + frames * 4],
    'the WAVE header');
  // Its sound is the curve's: around x = 4, between the earcons at 0 and 5,
  // the pitch of y = -1.
  const around = (x) => Math.round((x + 35) / 70 * frames);
  const { hz } = await page.evaluate(async ([data, from, to]) => {
    const bytes = await (await fetch('data:audio/wav;base64,' + data)).arrayBuffer();
    const buffer = await new OfflineAudioContext(2, 1, 44100).decodeAudioData(bytes);
    return window.pitchOf(buffer, from, to);
  }, [wav.toString('base64'), around(3.5), around(4.5)]);
  process.stdout.write(`the saved sound at x = 4: ${hz.toFixed(1)} Hz\n`);
  near(hz, pitchAt(-1), 'the saved sound\'s pitch at x = 4');
});

// Where the graph shows on the page, in CSS pixels, read off its axes, which
// cross it from edge to edge: the row and the column holding the most pixels
// of their colour, each from its first such pixel to its last; or null where
// none shows.
async function graphArea(page) {
  const screen = await page.screenshot({ animations: 'disabled' });
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  return page.evaluate(async ([data, axis, ratio]) => {
    const image = await window.decodePng(data);
    const isAxis = (x, y) => {
      const i = (y * image.width + x) * 4;
      return image.data[i] === axis && image.data[i + 1] === axis && image.data[i + 2] === axis;
    };
    // The longest run of the line through each row (or column), as [count, first, last].
    const longest = (lines, length, at) => {
      let best = [0, -1, -1];
      for (let line = 0; line < lines; ++line) {
        let [count, first, last] = [0, -1, -1];
        for (let along = 0; along < length; ++along) {
          if (at(along, line)) {
            ++count;
            first = first < 0 ? along : first;
            last = along;
          }
        }
        best = count > best[0] ? [count, first, last] : best;
      }
      return best;
    };
    const [rowCount, left, right] = longest(image.height, image.width, (x, y) => isAxis(x, y));
    const [columnCount, top, bottom] = longest(image.width, image.height, (y, x) => isAxis(x, y));
    if (rowCount === 0 || columnCount === 0)
      return null;
    return [left, top, right - left + 1, bottom - top + 1].map((v) => Math.round(v / ratio));
  }, [screen.toString('base64'), 100, ratio]);
}

// The graph whole on the page, square and at least so wide.
async function wholeGraph(page, width) {
  let last;
  try {
    return await poll(async () => {
      const area = last = await graphArea(page);
      const viewport = page.viewportSize();
      return area && area[2] >= width && Math.abs(area[2] - area[3]) <= 2 && area[0] >= 0 && area[1] >= 0 &&
             area[0] + area[2] <= viewport.width && area[1] + area[3] <= viewport.height && area;
    }, `the graph whole on the page and at least ${width} pixels wide`);
  } catch (error) {
    throw new Error(`${error.message}: it showed at ${last}`);
  }
}

// A phone or a tablet in a browser of its own, the page opened and up.
async function onADevice(url, viewport) {
  const device = await launchFresh({ viewport, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
  const page = device.context.pages()[0] || await device.context.newPage();
  listenToTheConsole(page);
  await page.addInitScript(installPngDecoder);
  await page.goto(url);
  await started(page);
  return { page, close: device.close };
}

test('a phone\'s page fits the graph whole and wide, the dialogs beside it, also when turned', async ({ url }) => {
  const phone = await onADevice(url, { width: 390, height: 844 });
  try {
    const { page } = phone;
    const graph = await wholeGraph(page, 360);
    fs.writeFileSync(path.join(out, 'phone-portrait.png'), await page.screenshot());
    // The panel opens the linear dialog, beside the graph: the graph shows
    // whole, and Enter in the dialog draws on it.
    const grid = await shot(page, graph);
    const below = [0, graph[1] + graph[3], 390, 844 - graph[1] - graph[3]];
    const dock = await shot(page, below);
    await page.keyboard.press('Space');
    await poll(() => changed(page, below, dock), 'the linear dialog below the graph');
    fs.writeFileSync(path.join(out, 'phone-dialog.png'), await page.screenshot());
    assert(!(await changed(page, graph, grid)), 'the dialog covers the graph');
    await page.keyboard.press('Control+a');
    await page.keyboard.insertText('2');
    await page.keyboard.press('Enter');
    await poll(() => changed(page, graph, grid), 'the line on the graph');
    // Its close button, three Tabs on from the m box, closes it.
    for (const key of ['Tab', 'Tab', 'Tab', 'Space'])
      await page.keyboard.press(key);
    await poll(async () => !(await changed(page, below, dock)), 'the linear dialog closed');
    // Turned, the page lays the windows out again: the graph beside them.
    await page.setViewportSize({ width: 844, height: 390 });
    const turned = await wholeGraph(page, 380);
    assert(turned[0] + turned[2] < 844 / 2, `the graph is not at the left of the turned page: ${turned}`);
    fs.writeFileSync(path.join(out, 'phone-landscape.png'), await page.screenshot());
  } finally {
    await phone.close();
  }
});

// A link that opens Explore Curve on y = x² + c, nothing drawn: the vertex's
// steps coarse enough that a finger's drag lands on a known curve.
function parabolaExploredLink(url, c) {
  return lessonLink(url, {
    format: 'curvista-lesson', version: 2,
    colours: { axes: '#646464', grid: '#dcdcdc', curves: '#000000', paper: '#ffffff' }, curves: [],
    explore: { kind: 'parabola', a: { value: 1, from: -10, to: 10, step: 0.1 },
               b: { value: 0, from: -10, to: 10, step: 5 }, c: { value: c, from: -35, to: 35, step: 5 } },
  });
}

// The area's pixels once two shots a moment apart agree, and the picture
// is one the caller waits for.
async function settledArea(page, rect, wanted = async () => true, what = 'the area to settle') {
  return poll(async () => {
    const [one, two] = [await shot(page, rect), await shot(page, rect)];
    return one.equals(two) && await wanted(one) && one;
  }, what);
}

// A finger pressed at one point, moved to another in steps and lifted, as
// the touch screen reports it.
async function touchDrag(page, [x0, y0], [x1, y1], steps = 8) {
  const session = await page.context().newCDPSession(page);
  const at = (x, y) => [{ x, y, id: 1, radiusX: 2, radiusY: 2, force: 1 }];
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(x0, y0) });
  for (let step = 1; step <= steps; ++step) {
    await session.send('Input.dispatchTouchEvent', {
      type: 'touchMove', touchPoints: at(x0 + (x1 - x0) * step / steps, y0 + (y1 - y0) * step / steps),
    });
  }
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await session.detach();
}

test('a finger drags the explored parabola\'s vertex on a phone\'s page', async ({ url }) => {
  // The curve the drag must end on, y = x² + 10, as its link opens it.
  const opened = await onADevice(parabolaExploredLink(url, 10), { width: 390, height: 844 });
  let graph, wanted;
  try {
    // Smaller than on its own (380): the page makes room for Explore Curve
    // below it, beside the panel (341).
    graph = await wholeGraph(opened.page, 330);
    wanted = await settledArea(opened.page, graph);
  } finally {
    await opened.close();
  }
  const phone = await onADevice(parabolaExploredLink(url, -5), { width: 390, height: 844 });
  try {
    const { page } = phone;
    assert.deepStrictEqual(await wholeGraph(page, 330), graph, 'the graph is elsewhere on the second visit');
    const explored = await settledArea(page, graph);
    // The grid spans -35 to 35 across the graph's width and height.
    const point = (x, y) => [graph[0] + (x + 35) / 70 * graph[2], graph[1] + (35 - y) / 70 * graph[3]];
    await touchDrag(page, point(0, -5), point(0, 10));
    await poll(async () => !(await shot(page, graph)).equals(explored), 'the parabola to follow the finger');
    fs.writeFileSync(path.join(out, 'phone-dragged.png'), await page.screenshot());
    await poll(async () => (await differingPixels(page, await shot(page, graph), wanted)) === 0,
               'the parabola moved to y = x² + 10');
  } finally {
    await phone.close();
  }
});

test('a tablet\'s page fits the graph as wide as it allows', async ({ url }) => {
  const tablet = await onADevice(url, { width: 820, height: 1180 });
  try {
    await wholeGraph(tablet.page, 700);
    fs.writeFileSync(path.join(out, 'tablet.png'), await tablet.page.screenshot());
  } finally {
    await tablet.close();
  }
});

// The page in a browser of its own, as the link's receiver opens it.
async function freshVisit(url) {
  const visit = await launchFresh({ viewport: { width: 1024, height: 768 } });
  const page = visit.context.pages()[0] || await visit.context.newPage();
  listenToTheConsole(page);
  await page.addInitScript(installPngDecoder);
  await page.goto(url);
  return { page, close: visit.close };
}

// The program is up, and what it did as it came up is done, once the page
// keeps the site (registering its worker as the splash unloads).
async function started(page) {
  await poll(() => page.evaluate(() => navigator.serviceWorker.getRegistration().then((found) => found !== undefined)),
             'the program up');
}

test('a graph\'s link opens the graph in another browser', async ({ page, url }) => {
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await drawTheLine(page, url);
  await chooseFromTheGraphsMenu(page, MENU.copyLink);
  const link = await poll(() => page.evaluate(() => navigator.clipboard.readText().catch(() => '')), 'the link copied');
  assert(link.startsWith(`${url}#lesson=`), `the link is ${link}`);
  assert(link.length <= 2000, `the link is ${link.length} characters long`);
  const other = await freshVisit(link);
  try {
    await poll(() => sameAs(other.page, places.graph, 'line.png'), 'the line, from the link');
    // One step, as a lesson file opens: undone, the grid is bare.
    await activateTheGraph(other.page);
    await other.page.keyboard.press('Control+z');
    await other.page.mouse.move(1023, 767);
    await poll(() => sameAs(other.page, places.graph, 'grid.png'), 'the grid, the link\'s step undone');
  } finally {
    await other.close();
  }
});

// The page's address once it holds what the test waits for.
async function addressOnceIt(page, holds, what) {
  return poll(() => holds(page.url()) && page.url(), what);
}

test('a reload keeps the graph, and Back leaves the page rather than stepping through curves', async ({ page, url }) => {
  const before = 'data:text/html,before';
  await page.goto(before);
  await openTheLinearDialog(page, url);
  // Three curves, each a step, all the same line.
  for (let curve = 0; curve < 3; ++curve)
    await page.keyboard.press('Enter');
  await click(page, places.close);
  await poll(() => sameAs(page, places.graph, 'line.png'), 'the line');
  await addressOnceIt(page, (address) => address.startsWith(`${url}#lesson=`), 'the graph in the address');
  await page.reload();
  await poll(() => sameAs(page, places.graph, 'line.png'), 'the line, after a reload');
  // Opened as a lesson opens: one step, undone to the bare grid, and the
  // address bare with it.
  await activateTheGraph(page);
  await page.keyboard.press('Control+z');
  await page.mouse.move(1023, 767);
  await poll(() => sameAs(page, places.graph, 'grid.png'), 'the grid, the kept graph\'s step undone');
  await addressOnceIt(page, (address) => address === url, 'the bare address');
  await page.goBack();
  await addressOnceIt(page, (address) => address === before, 'the page before, after one Back');
});

// A lesson's link, made as the program makes one: the JSON compressed as
// Qt's qCompress does (its size, then zlib).
function lessonLink(url, lesson) {
  const zlib = require('zlib');
  const json = Buffer.from(JSON.stringify(lesson));
  const size = Buffer.alloc(4);
  size.writeUInt32BE(json.length);
  return `${url}#lesson=${Buffer.concat([size, zlib.deflateSync(json, { level: 9 })]).toString('base64url')}`;
}

// A lesson link of many lines in colours of its own.
function manyLinesLink(url, lines) {
  let seed = 7;
  const next = () => (seed = (seed * 48271) % 2147483647) / 2147483647;
  const curves = Array.from({ length: lines }, () => ({
    kind: 'line', m: Math.round((next() * 10 - 5) * 1000) / 1000, c: Math.round((next() * 60 - 30) * 100) / 100,
  }));
  return lessonLink(url, {
    format: 'curvista-lesson', version: 1,
    colours: { axes: '#0000ff', grid: '#ffe0e0', curves: '#008000', paper: '#fffff0' }, curves,
  });
}

test('a graph beyond an address\'s length is kept in the tab through a reload', async ({ page, url }) => {
  const link = manyLinesLink(url, 2000);
  await page.goto(link);
  await started(page);
  const drawn = await settledArea(page, places.graph, async () => !(await sameAs(page, places.graph, 'grid.png')),
                                  'the graph to settle');
  await addressOnceIt(page, (address) => address === `${url}#graph-kept-in-tab`, 'the address pointing to the tab');
  await page.reload();
  await poll(async () => (await differingPixels(page, await shot(page, places.graph), drawn)) === 0,
             'the same graph, colours and all, after a reload');
});

test('a damaged link is refused with a message, the grid bare', async ({ page, url }) => {
  await page.goto(`${url}#lesson=AAAAaW5jb21wbGV0ZQ`);
  await started(page);
  // The message stands over the window the user is in, the panel, active
  // from its first frame.
  await poll(async () => !(await sameAs(page, places.panel, 'panel.png')), 'the message over the panel');
  fs.writeFileSync(path.join(out, 'damaged-link.png'), await page.screenshot());
  // Enter closes it; had there been none, it would have opened the linear
  // dialog and the panel would not be as it starts.
  await page.keyboard.press('Enter');
  await poll(() => sameAs(page, places.graph, 'grid.png'), 'the bare grid');
  await poll(() => sameAs(page, places.panel, 'panel.png'), 'the panel, active again');
});

// The area once it has shown the same for that long, polled.
async function stillFor(page, rect, milliseconds, what) {
  let [last, since] = [null, 0];
  return poll(async () => {
    const now = await shot(page, rect);
    if (!last || !now.equals(last))
      [last, since] = [now, Date.now()];
    return Date.now() - since >= milliseconds;
  }, what);
}

// Frames the page animates over two seconds, per second.
async function animationFramesPerSecond(page) {
  const [count, milliseconds] = await page.evaluate(() => new Promise((resolve) => {
    let [frames, first] = [0, null];
    const frame = (time) => {
      first = first === null ? time : first;
      ++frames;
      if (time - first < 2000)
        requestAnimationFrame(frame);
      else
        resolve([frames - 1, time - first]);
    };
    requestAnimationFrame(frame);
  }));
  return count / (milliseconds / 1000);
}

// For the note, not a test: over two seconds of play, the frames the page
// animates (play steps once in each) and the time the program's own
// callbacks take in them.
async function framesWhilePlaying(page) {
  await page.evaluate(() => {
    const ask = window.requestAnimationFrame.bind(window);
    [window.callbacks, window.callbackMilliseconds] = [0, 0];
    window.requestAnimationFrame = (callback) => ask((time) => {
      const start = performance.now();
      callback(time);
      ++window.callbacks;
      window.callbackMilliseconds += performance.now() - start;
    });
  });
  const animated = await animationFramesPerSecond(page);
  const [callbacks, milliseconds] = await page.evaluate(() => [window.callbacks, window.callbackMilliseconds]);
  process.stdout.write(`play in Chromium: ${animated.toFixed(1)} animation frames/s, ` +
                       `${(milliseconds / Math.max(1, callbacks)).toFixed(1)} ms a callback\n`);
}

test('play stops once the page is hidden, its button showing play again', async ({ page, url }) => {
  await page.goto(lessonLink(url, places.exploreLesson));
  await started(page);
  const play = await poll(() => find(page, 'play.png'), 'Explore Curve\'s play button, as the Linux program shows it');
  const idle = await animationFramesPerSecond(page);
  process.stdout.write(`idle in Chromium: ${idle.toFixed(1)} animation frames/s\n`);
  await click(page, play);
  await page.mouse.move(1023, 767);
  await poll(async () => !(await shot(page, places.graph)).equals(await shot(page, places.graph)),
             'the explored line moving');
  await framesWhilePlaying(page);
  // The focus on along the window, so that the button shows as it does idle.
  await page.keyboard.press('Tab');
  // As a phone's screen going off or another tab hides it: the program asks
  // the document whether it is hidden.
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await stillFor(page, places.graph, 500, 'the graph to stand still');
  await poll(() => sameAs(page, play, 'play.png'), 'the play button showing play again');
});

test('Exit ends the program with a page that starts it again', async ({ page, url }) => {
  await page.goto(url);
  await poll(() => sameAs(page, places.panel, 'panel.png'), 'the panel, active');
  await page.keyboard.press('Alt+x');
  await page.waitForSelector('#again', { state: 'visible', timeout: TIMEOUT });
  assert(await page.isHidden('#qtcanvas'), 'the program\'s windows stay after Exit');
  await page.click('#again');
  await poll(() => sameAs(page, places.graph, 'grid.png'), 'the grid, started again');
});

// Notes in the page when its canvas first shows and when it first registers
// its worker, on the page's own clock.
function noteTheWorkersComing() {
  const shown = new MutationObserver(() => {
    const canvas = document.getElementById('qtcanvas');
    if (canvas && canvas.style.display === 'block' && window.canvasShownAt === undefined)
      window.canvasShownAt = performance.now();
  });
  shown.observe(document, { subtree: true, attributes: true, attributeFilter: ['style'] });
  const register = navigator.serviceWorker.register.bind(navigator.serviceWorker);
  navigator.serviceWorker.register = (...args) => {
    if (window.workerRegisteredAt === undefined)
      window.workerRegisteredAt = performance.now();
    return register(...args);
  };
}

test('the page works offline after the first visit', async ({ page, url }) => {
  await page.addInitScript(noteTheWorkersComing);
  await page.goto(url);
  await poll(() => sameAs(page, places.graph, 'grid.png'), 'the grid');
  await siteStored(page);
  // While the program starts, the worker would compete with it in storing
  // the site: it comes once the panel and graph are up, so after the canvas
  // shows and not before the splash has had its second from the page's
  // opening. (Read afterwards, on the page's clock.)
  const [shown, registered] = await page.evaluate(() => [window.canvasShownAt, window.workerRegisteredAt]);
  assert(shown !== undefined && registered !== undefined && registered > shown && registered >= 1000,
         `the service worker came while the program was starting (canvas at ${shown} ms, worker at ${registered} ms)`);
  await page.context().setOffline(true);
  try {
    await page.reload();
    await poll(() => sameAs(page, places.graph, 'grid.png'), 'the grid, offline');
  } finally {
    await page.context().setOffline(false);
  }
});

// What the console may show while a test runs, each with why it is no fault;
// anything else (a warning from Qt above all) fails the test.
const QUIET_CONSOLE = [
  { text: /GL Driver Message \(OpenGL, Performance, .*\): GPU stall due to ReadPixels/,
    why: 'Chromium\'s software GL notes the test\'s own screenshots reading the canvas back' },
  { text: /^copy succeeeded$/, why: 'Qt\'s clipboard logs each copy it hands to the browser' },
  { text: /^(Case insensitive sorting|Numeric mode) unsupported in the posix collation implementation$/,
    why: 'Qt\'s file dialog asks for a collation the browser build (without ICU) lacks: names sort plainly' },
];
// What the pages of the running test wrote to their consoles.
let consoleLines = [];
function listenToTheConsole(page) {
  page.on('console', (message) => consoleLines.push(message.text()));
  page.on('pageerror', (error) => consoleLines.push(String(error)));
}

async function main() {
  fs.mkdirSync(out, { recursive: true });
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  let failures = 0;
  const only = process.env.CURVISTA_WEB_TEST;
  for (const { name, body } of tests) {
    if (only && !name.includes(only))
      continue;
    // Each test starts afresh, as a first visit.
    const { context, close } = await launchFresh({ viewport: { width: 1024, height: 768 }, acceptDownloads: true });
    const page = context.pages()[0] || await context.newPage();
    await page.addInitScript(installPngDecoder);
    consoleLines = [];
    listenToTheConsole(page);
    const started = Date.now();
    try {
      await body({ page, url });
      const unexpected = consoleLines.filter((line) => !QUIET_CONSOLE.some(({ text }) => text.test(line)));
      assert.deepStrictEqual(unexpected, [], 'the console was written to');
      process.stdout.write(`PASS  ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)\n`);
    } catch (error) {
      ++failures;
      process.stdout.write(`FAIL  ${name}: ${error.message}\n`);
      process.stdout.write(consoleLines.map((line) => `  console: ${line}\n`).join(''));
      await page.screenshot({ path: path.join(out, `failed-${tests.findIndex((t) => t.name === name)}.png`) })
        .catch(() => {});
    } finally {
      await close();
    }
  }
  server.close();
  process.exitCode = failures ? 1 : 0;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
