"use strict";
// Debian's chromium, headless, as the site's test and its figures start it through puppeteer-core
// (NODE_PATH names the modules that setup/install-browser-driver installs).

const puppeteer = require("puppeteer-core");

// As root it needs --no-sandbox; the rest keep it off the network, which the machines it runs on
// do not have, and stop it asking; WebGL is drawn in software, by SwiftShader.
function launchChromium(args = []) {
  return puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--enable-unsafe-swiftshader", ...args],
  });
}

module.exports = { launchChromium };
