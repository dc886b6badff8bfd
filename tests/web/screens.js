// The site as the screens it meets show it, for the README: the designs' own
// 1024 × 768 (docs/web.png), and phones, a tablet held both ways and a
// Chromebook, each less the room its browser's bars take (into OUT). Serve the
// site first, then:
//   NODE_PATH=build/wasm/tests/web/node_modules node tests/web/screens.js URL OUT
'use strict';
const fs = require('fs');
const path = require('path');
const { launchFresh } = require('./chromium');

const [url, out] = process.argv.slice(2);
const handheld = { isMobile: true, hasTouch: true };
const screens = [
  { name: 'desktop', viewport: { width: 1024, height: 768 }, panelOnly: true },
  { name: 'chromebook', viewport: { width: 1366, height: 768 - 110 } },
  { name: 'phone-360', viewport: { width: 360, height: 740 - 130 }, deviceScaleFactor: 3, ...handheld },
  { name: 'phone-390', viewport: { width: 390, height: 844 - 130 }, deviceScaleFactor: 3, ...handheld },
  { name: 'tablet-portrait', viewport: { width: 820, height: 1180 - 80 }, deviceScaleFactor: 2, ...handheld },
  { name: 'tablet-landscape', viewport: { width: 1180, height: 820 - 80 }, deviceScaleFactor: 2, ...handheld },
];

// Polls until the condition holds, for at most a minute.
async function until(condition, what) {
  const deadline = Date.now() + 60000;
  while (!(await condition())) {
    if (Date.now() > deadline)
      throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The frame after the one now being made: what the program drew is shown.
const shown = (page) => page.evaluate(() => new Promise((resolve) =>
  requestAnimationFrame(() => requestAnimationFrame(resolve))));

(async () => {
  fs.mkdirSync(out, { recursive: true });
  for (const { name, panelOnly, ...screen } of screens) {
    const { context, close } = await launchFresh(screen);
    const page = context.pages()[0] || await context.newPage();
    await page.goto(url);
    // The page keeps the site once the splash has gone and the panel comes.
    await until(() => page.evaluate(() => navigator.serviceWorker.getRegistration().then((found) => found !== undefined)),
                'the panel');
    await shown(page);
    // The linear dialog opened from the panel, where the page puts it.
    if (!panelOnly) {
      const before = await page.screenshot();
      await page.keyboard.press('Space');
      await until(async () => !(await page.screenshot()).equals(before), 'the linear dialog');
      await shown(page);
    }
    const fitted = await page.evaluate(() => document.documentElement.classList.contains('fitted'));
    process.stdout.write(`${name}: viewport ${screen.viewport.width}x${screen.viewport.height}, ` +
                         `${fitted ? 'laid out for it' : 'as designed'}\n`);
    // A phone's picture at its own pixels: shrunk, its graph's grid would blur.
    const scale = screen.viewport.width < 600 ? 'device' : 'css';
    await page.screenshot({ path: path.join(out, `${name}.png`), scale });
    await close();
  }
})().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
