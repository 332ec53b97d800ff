// A person who imported recipes opens the recipe list from the page with Ctrl+Alt+R: a
// dialog of the program, drawn in the page, lists them; "Fermer" closes it.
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
  await page.getByRole("grid").waitFor();
  const dialog = page.getByRole("dialog");
  assert.equal(await dialog.count(), 0);
  await page.keyboard.press("Control+Alt+KeyR");
  await dialog.waitFor();
  await waitForText(page, "Clafoutis aux cerises");
  await waitForText(page, "Crêpes de la Chandeleur");
  assert.equal(await dialog.getByRole("listbox").count(), 1);
  assert.equal(await dialog.getByRole("button", { name: "Prix…", exact: true }).count(), 1);
  await screenshot(page, "recipes-list");
  // The program's button, not the page's close box (×) of the same name.
  await dialog.getByRole("button", { name: "Fermer" }).and(page.locator("[data-id]")).click();
  await dialog.waitFor({ state: "detached" });
});
