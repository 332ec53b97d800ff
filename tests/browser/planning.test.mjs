// The whole story of a person planning with Meals in the browser: she makes a menu from the
// menu bar, types three lines with accents and sets the servings, shows the calendar, drags
// the menu from the list onto three days (choosing the meal it is for), drags it once more
// onto a day that has that meal and answers the replace question, undoes that from the Edit
// menu, and switches to the weeks and back to the month. Each step keeps a screenshot.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { startMeals, stopMeals, openBrowser, closeBrowser, screenshot, drawnTexts, waitForText, clickRow, textsOf } from "./support.mjs";

const meals = await startMeals();
const context = await openBrowser();
const page = await context.newPage();
after(async () => {
  await closeBrowser(context);
  await stopMeals(meals);
});

const kMenu = "Réveillon à l'île";

async function chooseFromMenuBar(title, item) {
  await page.getByRole("menubar").getByRole("menuitem", { name: title }).click();
  await page.getByRole("menu").getByRole("menuitem", { name: item, exact: typeof item === "string" }).click();
  await page.getByRole("menu").waitFor({ state: "detached" });
}

// Drags a menu's row of the menu list and drops it on the `nth` dinner of the calendar's
// weeks (a day's "Dîner" row).
async function dragMenuOntoDinner(nth, menu = kMenu) {
  const list = await page.getByRole("listbox", { name: "Menus" }).getAttribute("data-id");
  const row = await textsOf(page, list, menu).boundingBox();
  const weeks = await page.getByRole("grid").first().getAttribute("data-id");
  // Course names keep the blank that leads them in the program's list of courses.
  const dinner = await textsOf(page, weeks, " ?Dîner").nth(nth).boundingBox();
  await page.mouse.move(row.x + 20, row.y + row.height / 2);
  await page.mouse.down();
  await page.mouse.move(row.x + 40, row.y + row.height / 2 + 6, { steps: 3 });
  await page.mouse.move(dinner.x + 10, dinner.y + dinner.height / 2, { steps: 8 });
  await page.mouse.up();
}

// Answers "Oui" to each question the drop asks, in turn; their texts.
async function answerYes() {
  const asked = [];
  const question = page.getByRole("dialog");
  await question.waitFor();
  while (await question.count() > 0) {
    const text = (await question.locator(".picture text").allTextContents()).join(" ");
    asked.push(text);
    await question.getByRole("button", { name: "Oui" }).click();
    // Answered, that question goes; the next one, if any, is open by the time it went.
    await page.waitForFunction((t) => ![...document.querySelectorAll('[role="dialog"]')].some((d) =>
      [...d.querySelectorAll(".picture text")].map((e) => e.textContent).join(" ") === t), text);
  }
  return asked;
}

// How many times the program drew `text` exactly.
async function countDrawn(text) {
  return (await drawnTexts(page)).filter((t) => t === text).length;
}

// Waits until the table shows `count` dinners holding the oysters.
async function oysters(count) {
  await page.waitForFunction((n) =>
    [...document.querySelectorAll(".picture text")].filter((t) => t.textContent === "Huîtres gratinées").length === n, count);
}

test("Marie makes a menu from the menu bar, types three lines with accents and sets the servings", async () => {
  await page.goto(meals.url);
  await page.getByRole("grid").first().waitFor();
  await chooseFromMenuBar("Fichier", "Nouveau menu");
  await page.getByRole("listbox", { name: "Menus" }).waitFor();
  await waitForText(page, "Nouveau Menu 1");
  await page.getByRole("textbox", { name: "Titre" }).click();
  await page.keyboard.press("Control+a");
  await page.keyboard.type(kMenu);
  await clickRow(page, 1);
  for (const line of ["Huîtres gratinées", "Chapon farci aux marrons", "Bûche glacée à la crème"]) {
    await page.keyboard.type(line);
    await page.keyboard.press("Enter");
  }
  for (const line of ["Huîtres gratinées", "Chapon farci aux marrons", "Bûche glacée à la crème"]) await waitForText(page, line);
  await page.getByRole("textbox", { name: "Changer les quantités" }).click();
  await page.keyboard.press("Control+a");
  await page.keyboard.type("6");
  await page.keyboard.press("Tab");
  await waitForText(page, "Huîtres gratinées (6)");
  await waitForText(page, kMenu);
  await screenshot(page, "planning-01-menu");
});

test("she saves it, shows the calendar's weeks and drags the menu onto three days' dinners", async () => {
  await page.keyboard.press("Control+s");
  await textsOf(page, await page.getByRole("listbox", { name: "Menus" }).getAttribute("data-id"), kMenu).waitFor();
  await page.getByRole("button", { name: "Afficher calendrier" }).click();
  await page.getByRole("button", { name: "Semaine" }).click();
  await waitForText(page, "lundi, 21 décembre, 2026");
  await screenshot(page, "planning-02-weeks");
  for (let day = 0; day < 3; ++day) {
    await dragMenuOntoDinner(day);
    // The menu is for no meal yet: the dinner it lands in makes it one, once she agrees.
    const asked = await answerYes();
    assert.match(asked[0], /Dîner/);
    await oysters(day + 1);
  }
  await screenshot(page, "planning-03-three-dinners");
});

test("another menu dropped on the first dinner asks before replacing it; she says yes, then undoes it", async () => {
  await dragMenuOntoDinner(0, "Nouveau menu");
  await page.getByRole("dialog").waitFor();
  await screenshot(page, "planning-04-question");
  const asked = await answerYes();
  assert.ok(asked.some((q) => /remplacer/.test(q)), asked.join(" / "));
  await oysters(2);
  await screenshot(page, "planning-05-replaced");
  await chooseFromMenuBar("Edition", /^Annuler/);
  await oysters(3);
  await screenshot(page, "planning-06-undone");
});

test("she switches to the month view, where the three days show their dinner", async () => {
  await page.getByRole("button", { name: "Mois" }).click();
  // The month's first cell names its month; each day with a meal shows the meal.
  await waitForText(page, "déc. 21");
  await page.waitForFunction(() => [...document.querySelectorAll(".picture text")].filter((t) => t.textContent === " Dîner").length === 3);
  assert.equal(await countDrawn("janv. 1"), 1);
  await screenshot(page, "planning-07-month");
});
