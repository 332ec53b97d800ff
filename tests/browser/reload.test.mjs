// A person closes the browser's tab while her menu holds changes she has not saved: nobody
// can answer the save question there, so the program keeps her window, and the next page
// she opens takes it over with her changes; closing it from that page asks the question.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { startMeals, stopMeals, openBrowser, closeBrowser, screenshot, waitForText } from "./support.mjs";

const meals = await startMeals();
const context = await openBrowser();
after(async () => {
  await closeBrowser(context);
  await stopMeals(meals);
});

const title = (page) => page.getByRole("textbox", { name: "Titre" });
const titleValue = (page) => title(page).getAttribute("data-value");

async function openPage() {
  const page = await context.newPage();
  await page.goto(meals.url);
  await title(page).waitFor();
  return page;
}

test("a tab closed with unsaved changes leaves its window to the next page, changes and all", async () => {
  const first = await openPage();
  await title(first).click();
  await first.keyboard.press("End");
  await first.keyboard.type(" du réveillon");
  await waitForText(first, "Nouveau menu du réveillon");
  await first.close();

  const next = await openPage();
  await waitForText(next, "Nouveau menu du réveillon");
  assert.equal(await titleValue(next), "Nouveau menu du réveillon", "the kept window, not a fresh one");
  await screenshot(next, "reload-1-kept");

  // Closing it from the page asks; "Non" lets the changes go.
  const question = next.getByRole("dialog");
  await next.getByRole("button", { name: "Fermer Meals" }).click();
  await question.waitFor();
  await waitForText(next, "Voulez-vous enregistrer les modifications");
  await screenshot(next, "reload-2-question");
  await question.getByRole("button", { name: "Non" }).click();
  await next.getByRole("status").filter({ hasText: "Meals est fermé dans cette page." }).waitFor();
  await next.close();

  // Nothing is kept any more: a new page shows the menu as it was stored.
  const last = await openPage();
  await last.waitForFunction(
    () => document.querySelector('[role="textbox"][aria-label="Titre"]')?.dataset.value === "Nouveau menu");
  assert.equal(await titleValue(last), "Nouveau menu");
  await last.close();
});
