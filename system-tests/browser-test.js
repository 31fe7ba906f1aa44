"use strict";
// The site in Debian's chromium, headless, as a student meets it; system-tests/browser-test
// serves the site and runs this.
//
//   node browser-test.js URL SITE
//
// Each case opens the page afresh in the browser language it names, waits for the window, uses it by keyboard or by
// mouse, and reads the result twice: from the page's live region, which is what a screen reader
// speaks, and from a screenshot of the window, by OCR. No page may write an error to the console.
// Every wait is bounded.

const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { launchChromium } = require("../setup/browser-driver/chromium.js");

const [url, site] = process.argv.slice(2);
const START_TIMEOUT = 120000; // the first start compiles some 13 MB of WebAssembly
const STEP_TIMEOUT = 30000;
const work = fs.mkdtempSync(path.join(os.tmpdir(), "browser-test-"));

// Where the edit box and the button sit in the window (app/unit1.ui), for the mouse.
const EDIT = { x: 8 + 113 / 2, y: 88 + 32 / 2 };
const BUTTON = { x: 144 + 129 / 2, y: 88 + 33 / 2 };

class Failure extends Error {}

const consoleErrors = [];

function sleep(milliseconds) {
  return new Promise((resolve) => setTimeout(resolve, milliseconds));
}

// Asks `probe` until it gives something other than null or undefined, for at most `timeout` ms.
async function waitFor(what, probe, timeout = STEP_TIMEOUT) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = await probe();
    if (found !== null && found !== undefined) return found;
    if (Date.now() > end) throw new Failure(`no ${what} within ${timeout / 1000} s`);
    await sleep(200);
  }
}

// The page, opened in a browser language, with every console error and failed request noted,
// but for a page that is made to fail (`quiet`). `prepare` readies the page before it loads.
async function open(browser, locale, { address = url, quiet = false, prepare } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: 900, height: 800 });
  // The language as the browser's settings give it (navigator.language, and the Accept-Language
  // header), and as its formatting follows it.
  const session = await page.createCDPSession();
  await session.send("Emulation.setUserAgentOverride",
                     { userAgent: await browser.userAgent(), acceptLanguage: locale });
  await session.send("Emulation.setLocaleOverride", { locale });
  if (!quiet) {
    page.on("console", (message) => {
      if (message.type() === "error") consoleErrors.push(`${locale}: ${message.text()}`);
    });
    page.on("pageerror", (error) => consoleErrors.push(`${locale}: ${error.message}`));
    page.on("requestfailed", (request) =>
      consoleErrors.push(`${locale}: ${request.url()} ${request.failure().errorText}`));
  }
  if (prepare) await prepare(page);
  // Every addition to the live region, counted: each is one announcement.
  await page.evaluateOnNewDocument(() => {
    window.heard = [];
    document.addEventListener("DOMContentLoaded", () => {
      const region = document.getElementById("announcements");
      if (!region) return;
      new MutationObserver((changes) => {
        for (const change of changes) {
          for (const node of change.addedNodes) window.heard.push(node.textContent);
        }
      }).observe(region, { childList: true, subtree: true, characterData: true });
    });
  });
  await page.goto(address);
  return page;
}

// What the window shows, read from a screenshot by OCR: larger and grey, as tesseract reads best.
async function read(page) {
  const shot = path.join(work, "window.png");
  await (await page.$(".window")).screenshot({ path: shot });
  execFileSync("convert", [shot, "-colorspace", "Gray", "-resize", "300%", shot]);
  return execFileSync("tesseract", [shot, "-", "-l", "rus+eng"], {
    stdio: ["ignore", "pipe", "ignore"],
  }).toString();
}

// What the live region has said, each as it is heard: the page ends every other one in a no-break
// space, so that the same text again is another, and that is not heard.
async function heard(page) {
  return (await page.evaluate(() => window.heard.slice())).map((text) => text.trim());
}

// The window started and drawn: the page's progress gone, and its caption legible in the window.
async function waitForWindow(page) {
  await page.waitForSelector("#status", { hidden: true, timeout: START_TIMEOUT });
  await waitFor("window drawn", async () =>
    (await read(page)).includes("Введите") ? true : null);
}

// Clicks at a place of the window, in its own coordinates.
async function click(page, place) {
  const box = await (await page.$("#screen")).boundingBox();
  await page.mouse.click(box.x + place.x, box.y + place.y);
}

// Waits until the live region has said `count` things, and gives the last.
async function nthHeard(page, count, what) {
  return waitFor(what, async () => {
    const said = await heard(page);
    return said.length >= count ? said[count - 1] : null;
  });
}

function expect(condition, message) {
  if (!condition) throw new Failure(message);
}

async function expectInWindow(page, texts) {
  let text = "";
  try {
    await waitFor(`${texts.join(" and ")} in the window`, async () => {
      text = await read(page);
      return texts.every((t) => (t instanceof RegExp ? t.test(text) : text.includes(t)))
        ? true : null;
    });
  } catch (failure) {
    console.error("The window reads:\n" + text);
    throw failure;
  }
}

// Waits until the page says, in place of the window, every one of `texts`; then closes it.
async function expectSaid(page, texts) {
  let said = "";
  await waitFor(`the page saying ${texts.join(" and ")}`, async () => {
    said = await page.$eval("#status", (status) => (status.hidden ? "" : status.textContent));
    return texts.every((text) => said.includes(text)) ? true : null;
  }).catch((failure) => {
    throw new Failure(`${failure.message}; it says ${JSON.stringify(said)}`);
  });
  await page.close();
}

const RU_RESULT = "Корень: 0,5625. Количество приближений: 4.";
const EN_RESULT = "Корень: 0.5625. Количество приближений: 4.";
const COUNT = /приближений\s*:?\s*4\b/;

const cases = [
  ["ru-RU: \"0,1\" and Enter show 0,5625 and 4; Enter again says it again", async (browser) => {
    const page = await open(browser, "ru-RU");
    await waitForWindow(page);
    await page.keyboard.type("0,1");
    await page.keyboard.press("Enter");
    const said = await nthHeard(page, 1, "announcement of the result");
    expect(said === RU_RESULT, `heard ${JSON.stringify(said)}, not ${JSON.stringify(RU_RESULT)}`);
    await expectInWindow(page, ["0,5625", COUNT]);
    await page.keyboard.press("Enter");
    const again = await nthHeard(page, 2, "second announcement of the same result");
    expect(again === RU_RESULT, `heard ${JSON.stringify(again)} the second time`);
    await page.close();
  }],
  ["en-US: \"0.1\" and Enter show 0.5625", async (browser) => {
    const page = await open(browser, "en-US");
    await waitForWindow(page);
    await page.keyboard.type("0.1");
    await page.keyboard.press("Enter");
    const said = await nthHeard(page, 1, "announcement of the result");
    expect(said === EN_RESULT, `heard ${JSON.stringify(said)}, not ${JSON.stringify(EN_RESULT)}`);
    await expectInWindow(page, ["0.5625", COUNT]);
    await page.close();
  }],
  ["the mouse: a click in the edit box, typing, a click on the button; Tab and Space", async (browser) => {
    const page = await open(browser, "ru-RU");
    await waitForWindow(page);
    await click(page, EDIT);
    await page.keyboard.type("0,1");
    await click(page, BUTTON);
    const said = await nthHeard(page, 1, "announcement after the click");
    expect(said === RU_RESULT, `heard ${JSON.stringify(said)} after the click`);
    // Tab leaves the edit box for the button, and Space presses it.
    await click(page, EDIT);
    await page.keyboard.press("Tab");
    await page.keyboard.press("Space");
    await nthHeard(page, 2, "announcement after Tab and Space");
    await page.close();
  }],
  ["\"abc\" shows the error box, announced once; Enter closes it and the edit box is back", async (browser) => {
    const page = await open(browser, "ru-RU");
    await waitForWindow(page);
    await page.keyboard.type("abc");
    await page.keyboard.press("Enter");
    const message = "'abc' is not a valid floating point value.";
    const said = await nthHeard(page, 1, "announcement of the error");
    expect(said === message, `heard ${JSON.stringify(said)}, not ${JSON.stringify(message)}`);
    await expectInWindow(page, [/valid\s+floating\s+point\s+value/]);
    await page.keyboard.press("Enter");
    await waitFor("error box closed", async () =>
      /floating/.test(await read(page)) ? null : true);
    // The focus is back in the edit box: a good value typed over the bad one solves.
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyA");
    await page.keyboard.up("Control");
    await page.keyboard.type("0,1");
    await page.keyboard.press("Enter");
    const next = await nthHeard(page, 2, "announcement after the box");
    expect(next === RU_RESULT, `heard ${JSON.stringify(next)} after the box`);
    const all = await heard(page);
    expect(all.filter((s) => s === message).length === 1, `the error was heard ${JSON.stringify(all)}`);
    await page.close();
  }],
  ["a slow download shows its progress, then the window", async (browser) => {
    const page = await open(browser, "ru-RU", {
      // About four seconds for the program's code, which the earlier cases left in the cache.
      prepare: async (page) => {
        await page.setCacheEnabled(false);
        await page.emulateNetworkConditions({ download: 3e6, upload: 3e6, latency: 20 });
      },
    });
    const shown = await waitFor("progress between 0 and 100 %", () => page.evaluate(() => {
      const progress = document.getElementById("progress");
      const text = document.getElementById("status-text").textContent;
      return progress && progress.value > 0 && progress.value < 100 && / \d+ %$/.test(text)
        ? text : null;
    }), START_TIMEOUT);
    console.log(`        the page said "${shown}"`);
    await waitForWindow(page);
    await page.close();
  }],
  ["opened as a file, the page says why it cannot run", async (browser) => {
    const address = "file://" + path.resolve(site, "index.html");
    await expectSaid(await open(browser, "ru-RU", { address }),
                     ["веб-сервер", "python3 -m http.server"]);
  }],
  ["the program's download fails: the page says so", async (browser) => {
    const page = await open(browser, "ru-RU", {
      quiet: true,
      prepare: async (page) => {
        await page.setRequestInterception(true);
        page.on("request", (request) =>
          request.url().endsWith(".wasm") ? request.abort() : request.continue());
      },
    });
    await expectSaid(page, ["не загрузилась"]);
  }],
  ["a browser without WebAssembly: the page says so", async (browser) => {
    const page = await open(browser, "ru-RU", {
      quiet: true,
      prepare: (page) => page.evaluateOnNewDocument(() => {
        delete window.WebAssembly;
      }),
    });
    await expectSaid(page, ["WebAssembly"]);
  }],
  ["a browser without WebGL: the page says so", async (browser) => {
    const page = await open(browser, "ru-RU", {
      quiet: true,
      prepare: (page) => page.evaluateOnNewDocument(() => {
        HTMLCanvasElement.prototype.getContext = () => null;
      }),
    });
    await expectSaid(page, ["WebGL"]);
  }],
];

async function main() {
  const browser = await launchChromium([`--user-data-dir=${path.join(work, "profile")}`]);
  let failed = 0;
  try {
    console.log(`${await browser.version()}, ${url}`);
    for (const [name, run] of cases) {
      const start = Date.now();
      try {
        await run(browser);
        console.log(`ok      ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
      } catch (error) {
        failed += 1;
        console.log(`FAILED  ${name}: ${error.message}`);
      }
    }
    if (consoleErrors.length) {
      failed += 1;
      console.log("FAILED  console errors:\n  " + consoleErrors.join("\n  "));
    } else {
      console.log("ok      no console error");
    }
  } finally {
    await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  if (failed) {
    console.error(`browser test FAILED: ${failed} of ${cases.length + 1}`);
    process.exit(1);
  }
  console.log("browser test passed");
}

main().catch((error) => {
  console.error(`browser test FAILED: ${error.stack || error}`);
  process.exit(1);
});
