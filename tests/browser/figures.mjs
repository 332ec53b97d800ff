// The figures of the browser front end, measured in the browser (not a test: it prints them).
//   MEALS_PROGRAM=build/bench/bin/meals node tests/browser/figures.mjs
// (a Release tree with the benchmarks, whose meals-make-menu-store makes the big menu).
// - the time from starting `meals serve` to the first painted page;
// - input-to-repaint latency over 200 keystrokes typed into a menu of 1,000 items: from the
//   key's arrival in the page to the animation frame that paints the program's answer;
// - the bytes the program sends per keystroke.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { program, startMeals, stopMeals, openBrowser, closeBrowser, screenshot, scrollBarOf } from "./support.mjs";

const kItems = Number(process.env.MEALS_FIGURE_ITEMS || 1000);
const kKeystrokes = 200;

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

const context = await openBrowser();
const page = await context.newPage();
const meals = await startMeals((store) =>
  execFileSync(path.join(path.dirname(program), "meals-make-menu-store"), [store, String(kItems)]));
await page.goto(meals.url);
await page.waitForFunction(() => window.mealsStats.paintedAt > 0);
const firstPaint = performance.now() - meals.startedAt;

// Typing goes into the empty line after the last item.
const bar = page.locator(await scrollBarOf(page.getByRole("grid").first()));
const range = Number(await bar.getAttribute("aria-valuemax"));
console.log(`table scroll range with ${kItems} items: ${range} px`);
const grid = await page.getByRole("grid").first().boundingBox();
await page.mouse.move(grid.x + 300, grid.y + 100);
while (Number(await bar.getAttribute("aria-valuenow")) < range) {
  await page.mouse.wheel(0, 10000);
  await page.waitForTimeout(100);
}
await page.mouse.click(grid.x + 200, grid.y + grid.height - 8);
await screenshot(page, "figures-1000-items");

await page.evaluate(() => {
  window.keyAt = 0;
  document.addEventListener("keydown", () => { window.keyAt = performance.now(); }, true);
});
const latencies = [];
const answers = [];
const bytesBefore = await page.evaluate(() => window.mealsStats.bytes);
for (let i = 0; i < kKeystrokes; ++i) {
  const frames = await page.evaluate(() => window.mealsStats.frames);
  await page.keyboard.press(String.fromCharCode(97 + (i % 26)));
  const latency = await page.evaluate(async (n) => {
    while (window.mealsStats.frames <= n || window.mealsStats.paintedAt < window.keyAt) {
      await new Promise((resolve) => requestAnimationFrame(resolve));
    }
    return [window.mealsStats.paintedAt - window.keyAt, window.mealsStats.receivedAt - window.keyAt];
  }, frames);
  latencies.push(latency[0]);
  answers.push(latency[1]);
}
const bytes = (await page.evaluate(() => window.mealsStats.bytes)) - bytesBefore;
await screenshot(page, "figures-typed");
latencies.sort((a, b) => a - b);
answers.sort((a, b) => a - b);
console.log(`first painted page: ${firstPaint.toFixed(0)} ms after starting meals serve`);
console.log(`latency over ${kKeystrokes} keystrokes into a ${kItems}-item menu: median ${percentile(latencies, 50).toFixed(1)} ms, ` +
  `95th percentile ${percentile(latencies, 95).toFixed(1)} ms, worst ${latencies[latencies.length - 1].toFixed(1)} ms`);
console.log(`of which the program's answer arrived after: median ${percentile(answers, 50).toFixed(1)} ms, ` +
  `95th percentile ${percentile(answers, 95).toFixed(1)} ms`);
console.log(`bytes sent per keystroke: ${(bytes / kKeystrokes).toFixed(0)}`);
await closeBrowser(context);
await stopMeals(meals);
