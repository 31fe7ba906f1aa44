"use strict";
// Time from navigation to a page program's first paint, in Debian's chromium, headless.
//
//   node first-paint.js RUNS FLOOR_URL URL...
//
// Visits each address RUNS times, interleaved, each time in a fresh browser context (nothing
// cached), after one visit of each that is not counted. The first paint is the first draw call
// of the page's WebGL, through which Qt's browser platform puts every window on the page, taken
// at the next animation frame, when the browser shows it; the page and the program carry nothing
// for the measuring. Prints each address's median and its ratio to the first one's.

const { launchChromium } = require("../setup/browser-driver/chromium.js");

const [runs, ...addresses] = process.argv.slice(2);
const TIMEOUT = 120000;

// Runs in the page before its own script: notes the time of the first WebGL draw call.
function hookFirstDraw() {
  window.firstDraw = new Promise((resolve) => {
    for (const Context of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
      if (!Context) continue;
      for (const name of ["drawArrays", "drawElements"]) {
        const draw = Context.prototype[name];
        Context.prototype[name] = function (...args) {
          requestAnimationFrame(() => resolve(performance.now()));
          return draw.apply(this, args);
        };
      }
    }
  });
}

async function visit(browser, address) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 900, height: 800 });
    await page.evaluateOnNewDocument(hookFirstDraw);
    await page.goto(address);
    // performance.now() counts from the navigation's start.
    return await page.waitForFunction(() => window.firstDraw, { timeout: TIMEOUT, polling: 50 })
      .then((handle) => handle.jsonValue());
  } finally {
    await context.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  const browser = await launchChromium();
  try {
    for (const address of addresses) await visit(browser, address);
    const times = addresses.map(() => []);
    for (let run = 0; run < Number(runs); ++run) {
      for (const [i, address] of addresses.entries()) times[i].push(await visit(browser, address));
    }
    const floor = median(times[0]);
    console.log(`first paint after navigation, median of ${runs}, ${await browser.version()}:`);
    for (const [i, address] of addresses.entries()) {
      const m = median(times[i]);
      console.log(`  ${address}: ${m.toFixed(0)} ms (${Math.min(...times[i]).toFixed(0)}-` +
                  `${Math.max(...times[i]).toFixed(0)}), ${(m / floor).toFixed(3)} x the first`);
    }
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
