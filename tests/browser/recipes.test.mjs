// A person who imported recipes opens the recipe list from the page with Ctrl+Alt+R: a
// dialog of the program, drawn in the page, lists them; "Fermer" closes it. From it she puts
// recipes on her shopping list, which the page shows as a checklist she ticks off.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { startMeals, stopMeals, openBrowser, closeBrowser, screenshot, waitForText, program } from "./support.mjs";

const samples = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../samples/recettes");
const meals = await startMeals((store) => {
  execFileSync(program, ["--db", store, "import", path.join(samples, "crepes.html"),
    path.join(samples, "clafoutis-cerises.json")], { env: { ...process.env, ASAN_OPTIONS: "detect_leaks=0" } });
});
const context = await openBrowser();
const page = await context.newPage();
after(async () => {
  await closeBrowser(context);
  await stopMeals(meals);
});

test("Ctrl+Alt+R shows the recipes imported, and Fermer puts the list away", async () => {
  await page.goto(meals.url);
  await page.getByRole("grid").first().waitFor();
  const dialog = page.getByRole("dialog");
  assert.equal(await dialog.count(), 0);
  await page.keyboard.press("Control+Alt+KeyR");
  await dialog.waitFor();
  await waitForText(page, "Clafoutis aux cerises");
  await waitForText(page, "Crêpes de la Chandeleur");
  assert.equal(await dialog.getByRole("listbox").count(), 1);
  assert.equal(await dialog.getByRole("button", { name: "Prix…", exact: true }).count(), 1);
  await screenshot(page, "recipes-list");
  await programButton(dialog, "Fermer").click();
  await dialog.waitFor({ state: "detached" });
});

// A button of the program in `within`, not the page's close box (×) named "Fermer" too.
function programButton(within, name) {
  return within.getByRole("button", { name, exact: true }).and(page.locator("[data-id]"));
}

test("a recipe goes to the shopping list, a checklist whose checks stay for what still reads the same", async () => {
  await page.keyboard.press("Control+Alt+KeyR");
  const recipes = page.getByRole("dialog").filter({ has: page.getByRole("listbox") });
  const checklist = page.getByRole("dialog").filter({ has: page.getByRole("checkbox") });
  const boxes = () => checklist.getByRole("checkbox").evaluateAll((list) =>
    list.map((box) => `${box.getAttribute("aria-checked") === "true" ? "[x] " : ""}${box.getAttribute("aria-label")}`));
  await recipes.waitFor();
  await programButton(recipes, "Aux courses").click();
  await checklist.waitFor();
  assert.equal(await checklist.getByRole("group", { name: "Liste de courses" }).count(), 1);
  assert.deepEqual(await boxes(), ["500 g cerises", "60 g farine", "25 cl lait", "3 œufs", "1 pincée sel", "80 g sucre"]);
  for (const name of ["500 g cerises", "3 œufs"]) {
    await checklist.getByRole("checkbox", { name }).click();
    await checklist.getByRole("checkbox", { name, checked: true }).waitFor();
  }
  await screenshot(page, "shopping-checklist");
  await programButton(checklist, "Fermer").click();
  await checklist.waitFor({ state: "detached" });

  // The crêpes: a press on their row in the list chooses them.
  const row = await recipes.locator(".picture text", { hasText: "Crêpes de la Chandeleur" }).boundingBox();
  await page.mouse.click(row.x + row.width / 2, row.y + row.height / 2);
  await waitForText(page, "4 œufs");
  await programButton(recipes, "Aux courses").click();
  await checklist.waitFor();
  const lines = await boxes();
  assert.ok(lines.includes("[x] 500 g cerises"), lines.join(" | "));
  assert.ok(lines.includes("7 œufs"), "more eggs are to buy again: " + lines.join(" | "));
  assert.ok(lines.includes("50 g beurre fondu"), lines.join(" | "));
  await programButton(checklist, "Fermer").click();
  await programButton(recipes, "Fermer").click();
  await recipes.waitFor({ state: "detached" });
});
