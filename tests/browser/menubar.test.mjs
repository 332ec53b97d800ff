// A person works from the Meals window's menu bar: she opens Fichier with a click and makes
// a new menu, opens it again with Alt+F and its letter, goes from title to title with the
// arrow keys and the mouse, reads the version in Aide, closes a second page's window, and
// quits, after which Meals is gone and what she made is kept. Each step keeps a screenshot.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { startMeals, stopMeals, openBrowser, closeBrowser, screenshot, drawnTexts, waitForText } from "./support.mjs";

let meals = await startMeals();
const context = await openBrowser();
const page = await context.newPage();
after(async () => {
  await closeBrowser(context);
  await stopMeals(meals);
});

const bar = () => page.getByRole("menubar");
const title = (name) => bar().getByRole("menuitem", { name, exact: true });
const menu = () => page.getByRole("menu");
// An item of the open menu; its text is followed by its shortcut, when it has one.
const item = (name) => menu().getByRole("menuitem", { name: new RegExp(`^${name}`) });

async function openedTitle() {
  return page.evaluate(() => document.querySelector('[role="menubar"] [aria-expanded="true"]')?.getAttribute("aria-label"));
}

// Waits until the title `name` is the open one.
async function titleOpens(name) {
  await page.waitForFunction((n) => document.querySelector('[role="menubar"] [aria-expanded="true"]')?.getAttribute("aria-label") === n, name);
}

// Waits until the keyboard highlights the item `text` of the open menu.
async function highlights(text) {
  await page.waitForFunction((t) => document.querySelector(".menu .active > span")?.textContent === t, text);
}

test("the window shows its menu bar, and a click on Fichier opens its menu", async () => {
  await page.goto(meals.url);
  await bar().waitFor();
  const titles = await bar().getByRole("menuitem").evaluateAll((list) => list.map((t) => t.getAttribute("aria-label")));
  assert.deepEqual(titles, ["Fichier", "Edition", "Outils", "Ingrédients", "Aide"]);
  await screenshot(page, "menubar-01-bar");
  await title("Fichier").click();
  await titleOpens("Fichier");
  assert.equal(await item("Nouvelle fenêtre").getAttribute("aria-disabled"), "true", "the host serves no second window");
  assert.equal(await item("Quitter").getAttribute("aria-disabled"), null);
  await screenshot(page, "menubar-02-fichier");
});

test("a disabled item does nothing, and Nouveau menu makes a new menu", async () => {
  // A person may click it all the same; the page lets the press through.
  await item("Nouvelle fenêtre").click({ force: true });
  assert.equal(await menu().count(), 1, "the menu stays open");
  await item("Nouveau menu").click();
  await menu().waitFor({ state: "detached" });
  await waitForText(page, "Nouveau Menu 1");
  assert.equal(await openedTitle(), undefined);
  await screenshot(page, "menubar-03-new-menu");
});

test("Alt+F opens Fichier on its first item, and its letter chooses Nouveau menu", async () => {
  await page.keyboard.press("Alt+f");
  await titleOpens("Fichier");
  await highlights("Nouveau menu");
  await page.keyboard.press("ArrowDown");
  await highlights("Nouvelle organisation des repas");
  await page.keyboard.type("a");
  await menu().waitFor({ state: "detached" });
  await waitForText(page, "Nouveau Menu 2");
});

test("the arrow keys go from title to title, Escape closes the menu, F10 opens the first", async () => {
  await page.keyboard.press("Alt+e");
  await titleOpens("Edition");
  await page.keyboard.press("ArrowRight");
  await titleOpens("Outils");
  assert.ok(await item("Analyse nutritionnelle").isVisible());
  await screenshot(page, "menubar-04-outils");
  await page.keyboard.press("ArrowLeft");
  await titleOpens("Edition");
  await page.keyboard.press("Escape");
  await menu().waitFor({ state: "detached" });
  assert.equal(await openedTitle(), undefined);
  await page.keyboard.press("F10");
  await titleOpens("Fichier");
  await highlights("Nouveau menu");
  await page.keyboard.press("Escape");
  await menu().waitFor({ state: "detached" });
});

test("with a menu open, a click or the mouse on another title opens that one", async () => {
  await title("Fichier").click();
  await menu().waitFor();
  await title("Aide").click();
  await titleOpens("Aide");
  await title("Edition").hover();
  await titleOpens("Edition");
  await title("Edition").click();
  await menu().waitFor({ state: "detached" });
});

test("Aide tells the program's version", async () => {
  await title("Aide").click();
  await item("A propos").click();
  const about = page.getByRole("dialog", { name: "A propos de Meals" });
  await about.waitFor();
  assert.ok((await drawnTexts(page)).some((text) => /^Meals, version \d/.test(text)));
  await screenshot(page, "menubar-05-about");
  await about.getByRole("button", { name: "OK", exact: true }).and(page.locator("[data-id]")).click();
  await about.waitFor({ state: "detached" });
});

test("Fermer la fenêtre closes the window of its own page only", async () => {
  const other = await context.newPage();
  await other.goto(meals.url);
  await other.getByRole("menubar").getByRole("menuitem", { name: "Fichier", exact: true }).click();
  await other.getByRole("menu").getByRole("menuitem", { name: /^Fermer la fenêtre/ }).click();
  await other.getByText("Meals est fermé dans cette page.").waitFor();
  await other.close();
  await title("Fichier").click();
  await titleOpens("Fichier");
  await page.keyboard.press("Escape");
  await menu().waitFor({ state: "detached" });
});

test("Quitter ends Meals cleanly, and the menus made are kept", async () => {
  await title("Fichier").click();
  await item("Quitter").click();
  assert.deepEqual(await meals.exited, { code: 0, signal: null });
  assert.match(meals.stdout, /Meals s'arrête/);
  await page.getByText("La connexion à Meals est fermée.").waitFor();
  await screenshot(page, "menubar-06-quit");

  // The store as Meals left it, served again.
  const kept = fs.readFileSync(path.join(meals.folder, "meals.db"));
  await stopMeals(meals);
  meals = await startMeals((store) => fs.writeFileSync(store, kept));
  await page.goto(meals.url);
  await waitForText(page, "Nouveau Menu 2");
  assert.ok((await drawnTexts(page)).includes("Nouveau Menu 1"));
});
