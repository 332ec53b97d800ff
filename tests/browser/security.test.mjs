// What a page of another site, or a page without the launch token, gets from `meals serve`:
// nothing. And what a page that sends nonsense changes: nothing either.
import { test } from "node:test";
import assert from "node:assert/strict";
import http from "node:http";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { startMeals, stopMeals, openBrowser, closeBrowser, screenshot, drawnTexts, waitForText, program } from "./support.mjs";

const meals = await startMeals();
const port = new URL(meals.url).port;
const token = new URL(meals.url).searchParams.get("token");

// One raw request to the server, with the headers given.
function request(path, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: "127.0.0.1", port, path, headers }, (res) => {
      let body = "";
      res.on("data", (d) => { body += d; });
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body }));
    });
    req.on("upgrade", (res, socket) => {
      socket.destroy();
      resolve({ status: res.statusCode, headers: res.headers, body: "" });
    });
    req.on("error", reject);
    req.end();
  });
}

const upgrade = { Connection: "Upgrade", Upgrade: "websocket", "Sec-WebSocket-Version": "13", "Sec-WebSocket-Key": "dGhlIHNhbXBsZSBub25jZQ==" };
const cookie = `meals_token=${token}`;
const origin = `http://127.0.0.1:${port}`;

test("a page without the token gets nothing, whatever it asks for", async () => {
  for (const path of ["/", "/index.html", "/main.js", "/fonts/DejaVuSans.ttf", "/?token=0000", `/main.js?token=${token}`]) {
    const answer = await request(path);
    assert.equal(answer.status, 403, path);
    assert.doesNotMatch(answer.body, /<html|import/, path);
  }
  assert.equal((await request("/", { Cookie: "meals_token=" + "0".repeat(64) })).status, 403);
});

test("the token is exchanged for a cookie scripts cannot read, and leaves the address", async () => {
  const answer = await request(`/?token=${token}`);
  assert.equal(answer.status, 303);
  assert.equal(answer.headers.location, "/");
  assert.match(answer.headers["set-cookie"][0], /^meals_token=[0-9a-f]{64}; HttpOnly; SameSite=Strict; Path=\/$/);
  const page = await request("/", { Cookie: cookie });
  assert.equal(page.status, 200);
  assert.match(page.headers["content-security-policy"], /default-src 'none'; script-src 'self'/);
  assert.equal(page.headers["x-content-type-options"], "nosniff");
  // Isolated from other origins: nothing foreign is embedded, and the page may share memory
  // with its socket's worker.
  assert.equal(page.headers["cross-origin-opener-policy"], "same-origin");
  assert.equal(page.headers["cross-origin-embedder-policy"], "require-corp");
  assert.equal(page.headers["cross-origin-resource-policy"], "same-origin");
});

test("the WebSocket opens only for the page's own origin and host, with the token", async () => {
  const cases = [
    { name: "everything right", headers: { ...upgrade, Cookie: cookie, Origin: origin }, status: 101 },
    { name: "no cookie", headers: { ...upgrade, Origin: origin }, status: 403 },
    { name: "another site", headers: { ...upgrade, Cookie: cookie, Origin: "http://evil.example" }, status: 403 },
    { name: "no origin", headers: { ...upgrade, Cookie: cookie }, status: 403 },
    { name: "a host name of another site", headers: { ...upgrade, Cookie: cookie, Origin: `http://evil.example:${port}`, Host: `evil.example:${port}` }, status: 403 },
  ];
  for (const c of cases) {
    assert.equal((await request("/ws", c.headers)).status, c.status, c.name);
  }
});

test("malformed and unknown messages are refused, logged, and change nothing", async (t) => {
  const context = await openBrowser();
  // A failed check still lets the browser go, so that the story ends.
  t.after(() => closeBrowser(context));
  const page = await context.newPage();
  await page.goto(meals.url);
  await page.getByRole("grid").first().waitFor();
  await waitForText(page, "Nouveau menu");
  // The window first shows at the program's size, then at the page's once the page told it.
  await page.waitForFunction(() => document.querySelector(".window.main")?.style.width === `${innerWidth}px`);
  assert.equal(await page.evaluate(() => crossOriginIsolated), true, "the page is isolated from other origins");
  const before = await drawnTexts(page);
  const sent = await page.evaluate(async () => {
    const socket = new WebSocket(`ws://${location.host}/ws`);
    await new Promise((resolve) => socket.addEventListener("open", resolve));
    const messages = [
      "pas du JSON", "[]", "{}", '{"t":"voler"}', '{"t":"key","k":"Hyper","m":0}', '{"t":"text","s":""}',
      '{"t":"mouse","a":"down","b":0,"w":1,"x":10}', '{"t":"mouse","a":"glisser","b":0,"w":1,"x":1,"y":1,"m":0}',
      '{"t":"size","w":-5,"h":10}', '{"t":"scroll","w":99999,"p":5}', '{"t":"menu","c":57634}',
      '{"t":"clipboard","picture":"pas une image"}', '{"t":"wheel","w":1,"x":1,"y":1,"n":1000,"m":0}',
      '{"t":"text","s":{"a":{"b":1}}}', "[".repeat(100000),
    ];
    for (const m of messages) socket.send(m);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    socket.close();
    return messages.length;
  });
  // The server logs each refusal as it reads the message; on a loaded machine that may take a
  // while, so wait for the log rather than for a fixed time.
  const refusals = () => (meals.stderr.match(/message refusé/g) || []).length;
  for (const deadline = Date.now() + 20000; refusals() < sent && Date.now() < deadline;) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.equal(refusals(), sent, meals.stderr);
  assert.deepEqual(await drawnTexts(page), before, "the page's window drew the same");
  await screenshot(page, "10-after-malformed-messages");
});

test("a menu asked for that the store does not hold stops meals serve with the reason, before it serves", () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "meals-browser-"));
  const run = spawnSync(program, ["--db", path.join(folder, "meals.db"), "serve", "--no-browser", "--menu", "Menu inconnu"],
    { encoding: "utf8", env: { ...process.env, ASAN_OPTIONS: "detect_leaks=0" }, timeout: 30000 });
  fs.rmSync(folder, { recursive: true, force: true });
  assert.notEqual(run.status, 0);
  assert.match(run.stderr, /aucun menu « Menu inconnu »/);
  assert.doesNotMatch(run.stdout, /ouvrez/);
});

test.after(async () => {
  await stopMeals(meals);
});
