// What shows for a moment above the windows: the tip of a button once the mouse rests on it
// (gone when the mouse leaves it or presses), and a label of what a drag carries, following
// the mouse until the drag ends.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { startMeals, stopMeals, openBrowser, closeBrowser, screenshot, waitForText, textsOf } from "./support.mjs";

const meals = await startMeals();
const context = await openBrowser();
const page = await context.newPage();
after(async () => {
  await closeBrowser(context);
  await stopMeals(meals);
});

async function centre(locator) {
  const box = await locator.boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

const tip = () => page.getByRole("tooltip");

test("the mouse resting on the weeks' next button shows its tip beside it; moving off or pressing hides it", async () => {
  await page.goto(meals.url);
  await page.getByRole("grid").first().waitFor();
  await page.getByRole("button", { name: "Afficher calendrier" }).click();
  await page.getByRole("button", { name: "Semaine" }).click();
  await waitForText(page, "lundi, 21 décembre, 2026");
  const next = await centre(page.getByRole("button", { name: "1>" }));
  await page.mouse.move(next.x, next.y);
  // The calendar's line of the button's tip (the window asks for it when it shows).
  const shown = page.getByRole("tooltip", { name: "Une semaine plus tard" });
  await shown.waitFor();
  assert.equal(await shown.textContent(), "Une semaine plus tard");
  // Just below the mouse; the button is at the page's right edge, so the tip ends inside the page.
  const box = await shown.boundingBox();
  const width = page.viewportSize().width;
  assert.ok(box.y > next.y && box.y - next.y < 40 && box.x <= next.x + 10 && box.x + box.width <= width, JSON.stringify(box));
  await screenshot(page, "tips-01-next");

  // Off every tool (the calendar's grid has none), the tip goes.
  const grid = await page.getByRole("grid").first().boundingBox();
  await page.mouse.move(grid.x + grid.width / 2, grid.y + grid.height - 10);
  await tip().waitFor({ state: "hidden" });

  await page.mouse.move(next.x, next.y);
  await shown.waitFor();
  await page.mouse.down();
  await tip().waitFor({ state: "hidden" });
  await page.mouse.up();
  // A press hides it until the mouse goes to another tool: still hidden while it rests there.
  await page.waitForTimeout(1200);
  assert.equal(await tip().isVisible(), false);
});

const image = () => page.locator(".drag-image");

// Presses on the menu's row of the list and moves out of it, the button held: the drag
// begins. Where the row's text is.
async function startDragging(menu) {
  const list = await page.getByRole("listbox", { name: "Menus" }).getAttribute("data-id");
  const row = await centre(textsOf(page, list, menu));
  await page.mouse.move(row.x, row.y);
  await page.mouse.down();
  await page.mouse.move(row.x + 30, row.y + 8, { steps: 3 });
  return row;
}

test("a menu dragged from the list shows its name under the mouse until the drag is cancelled", async () => {
  const row = await startDragging("Nouveau menu");
  await page.mouse.move(row.x + 200, row.y + 60, { steps: 5 });
  await image().waitFor();
  assert.equal(await image().textContent(), "Nouveau menu");
  const box = await image().boundingBox();
  assert.ok(Math.abs(box.x - (row.x + 200)) < 40 && Math.abs(box.y - (row.y + 60)) < 40, JSON.stringify(box));
  assert.ok(Number(await image().evaluate((e) => getComputedStyle(e).opacity)) < 1, "the label lets what is under it show");
  await screenshot(page, "tips-02-drag");
  await page.keyboard.press("Escape");
  await image().waitFor({ state: "hidden" });
  await page.mouse.up();
});

test("a drag dropped where nothing takes it leaves no label behind", async () => {
  await startDragging("Nouveau menu");
  await image().waitFor();
  await page.mouse.up();
  await image().waitFor({ state: "hidden" });
});
