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

(async () => {
  fs.mkdirSync(out, { recursive: true });
  for (const { name, panelOnly, ...screen } of screens) {
    const { context, close } = await launchFresh(screen);
    const page = context.pages()[0] || await context.newPage();
    await page.goto(url);
    await page.waitForSelector('#qtcanvas', { state: 'visible', timeout: 60000 });
    await page.waitForTimeout(4000); // the splash has gone
    // The linear dialog opened from the panel, where the page puts it.
    if (!panelOnly) {
      await page.keyboard.press('Space');
      await page.waitForTimeout(1000);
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
