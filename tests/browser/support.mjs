// What the browser stories share: a `meals serve` on a store of its own, Debian's chromium
// driven through playwright-core, and a screenshot of each step.
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const top = path.resolve(here, "../..");

export const program = process.env.MEALS_PROGRAM || path.join(top, "build/debug/bin/meals");
const shots = path.join(process.env.MEALS_TEST_OUTPUT || path.join(top, "build/debug/test-output"), "browser");

function chromiumPath() {
  if (process.env.MEALS_CHROMIUM) return process.env.MEALS_CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

// Starts `meals serve` on a new store (made by `prepare(file)` when given); resolves once
// it printed the address to open.
export async function startMeals(prepare) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "meals-browser-"));
  const store = path.join(folder, "meals.db");
  if (prepare) prepare(store);
  const startedAt = performance.now();
  const child = spawn(program, ["--db", store, "serve", "--no-browser"], {
    env: { ...process.env, ASAN_OPTIONS: "detect_leaks=0" },
    stdio: ["ignore", "pipe", "pipe"],
  });
  const meals = { child, folder, startedAt, stdout: "", stderr: "" };
  // A story that stops half-way leaves no server behind.
  process.on("exit", () => child.kill("SIGKILL"));
  child.stderr.on("data", (data) => { meals.stderr += data; });
  meals.url = await new Promise((resolve, reject) => {
    child.stdout.on("data", (data) => {
      meals.stdout += data;
      const found = meals.stdout.match(/ouvrez (http\S+)/);
      if (found) resolve(found[1]);
    });
    child.on("exit", (code) => reject(new Error(`meals serve ended (${code}): ${meals.stderr}`)));
  });
  meals.origin = new URL(meals.url).origin;
  meals.exited = new Promise((resolve) => child.on("exit", (code, signal) => resolve({ code, signal })));
  return meals;
}

export async function stopMeals(meals) {
  meals.child.kill("SIGTERM");
  const ended = await meals.exited;
  fs.rmSync(meals.folder, { recursive: true, force: true });
  return ended;
}

export async function openBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "meals-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args, viewport: { width: 1100, height: 700 },
  });
  context.profile = profile;
  return context;
}

export async function closeBrowser(context) {
  await context.close();
  fs.rmSync(context.profile, { recursive: true, force: true });
}

export async function screenshot(page, name) {
  fs.mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

// The texts the program drew in the page, in drawing order.
export async function drawnTexts(page) {
  return page.evaluate(() => [...document.querySelectorAll(".picture text")].map((t) => t.textContent));
}

// Waits until the page has painted a frame after `count` frames.
export async function framesAfter(page, count) {
  await page.waitForFunction((n) => window.mealsStats.frames > n, count);
}

export async function frames(page) {
  return page.evaluate(() => window.mealsStats.frames);
}

// The texts the program drew exactly as `text` (a pattern) for one control (its own layer), as elements.
export function textsOf(page, control, text) {
  return page.locator(`.layer[data-layer="${control}"] > .own text`).filter({ hasText: new RegExp(`^${text}$`) });
}

// Waits until the program drew a text containing `text`.
export async function waitForText(page, text) {
  await page.waitForFunction((t) => [...document.querySelectorAll(".picture text")].some((e) => e.textContent.includes(t)), text);
}

// The selector of the scroll bar the page drew for a control (a locator of its element).
export async function scrollBarOf(control) {
  return `[role="scrollbar"][aria-controls="${await control.getAttribute("data-id")}"]`;
}

// Waits until the scroll bar `selector` shows `position` ("max": its largest).
export async function waitForBarAt(page, selector, position) {
  await page.waitForFunction(([s, p]) => {
    const bar = document.querySelector(s);
    return bar !== null && bar.getAttribute("aria-valuenow") === (p === "max" ? bar.getAttribute("aria-valuemax") : p);
  }, [selector, position]);
}

// Clicks the text column of a row of the menu table, the first grid of the window (rows are
// 16 pixels, the text starts after the row number and the kind), and waits for the row's
// editor to take the typing.
export async function clickRow(page, row) {
  const box = await page.getByRole("grid").first().boundingBox();
  const y = box.y + 8 + (row - 1) * 16;
  await page.mouse.click(box.x + 200, y);
  await page.waitForFunction((at) => {
    const field = document.getElementById("typing").getBoundingClientRect();
    return field.top <= at && field.bottom >= at;
  }, y);
}
