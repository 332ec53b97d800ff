// A person uses Meals in the browser: she opens the page, names her menu, types three lines
// with accents (one of them composed), sets the servings, scrolls the table to its last
// rows, opens the table's menu and a dialog, copies and pastes through the browser's
// clipboard, watches a second page follow what she types, and closes Meals from the page,
// answering its save question there. Each step keeps a screenshot.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  startMeals, stopMeals, openBrowser, closeBrowser, screenshot, drawnTexts, waitForText, frames, framesAfter, scrollBarOf,
  waitForBarAt, clickRow as clickRowOf,
} from "./support.mjs";

const meals = await startMeals();
const context = await openBrowser();
await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: meals.origin });
const page = await context.newPage();
// The menu table is the first grid of the window; the mini calendar is another.
const grid = () => page.getByRole("grid").first();

const clickRow = (row) => clickRowOf(page, row);

async function typeInto(name, text) {
  await page.getByRole("textbox", { name }).click();
  await page.keyboard.press("Control+a");
  await page.keyboard.type(text);
}

test("Marie opens the address that meals serve printed and sees her menu", async () => {
  await page.goto(meals.url);
  await grid().waitFor();
  assert.equal(new URL(page.url()).search, "", "the token left the address bar");
  assert.ok(await page.getByRole("textbox", { name: "Titre" }).isVisible());
  assert.ok((await drawnTexts(page)).includes("Nouveau menu"));
  await screenshot(page, "01-page-opened");
});

test("she names the menu, with accents", async () => {
  await typeInto("Titre", "Réveillon de Noël");
  await waitForText(page, "Réveillon de Noël");
  await screenshot(page, "02-title-typed");
});

test("she types three lines into the table, one accent composed as an input method does", async () => {
  await clickRow(1);
  await page.keyboard.type("Crème brûlée");
  await page.keyboard.press("Enter");
  await page.keyboard.type("Bœuf à l'étouffée");
  await page.keyboard.press("Enter");
  // "Î" composed from "^" and "I", as a dead key or an input method gives it.
  const cdp = await context.newCDPSession(page);
  await cdp.send("Input.imeSetComposition", { text: "^", selectionStart: 1, selectionEnd: 1 });
  await cdp.send("Input.insertText", { text: "Î" });
  await page.keyboard.type("le flottante");
  await page.keyboard.press("Enter");
  for (const line of ["Crème brûlée", "Bœuf à l'étouffée", "Île flottante"]) await waitForText(page, line);
  await screenshot(page, "03-three-lines");
});

test("she sets the servings", async () => {
  await typeInto("Changer les quantités", "8");
  await page.keyboard.press("Tab");
  await page.waitForFunction(() => document.querySelector('[role="textbox"][aria-label="Changer les quantités"]')?.dataset.value === "8");
  await screenshot(page, "04-servings");
});

test("the wheel and the scroll bar reach the last rows of the table", async () => {
  const bar = await scrollBarOf(grid());
  assert.equal(await page.locator(bar).getAttribute("aria-valuenow"), "0");
  assert.ok(!(await drawnTexts(page)).includes("60"), "row 60 is below the table at first");
  const box = await grid().boundingBox();
  await page.mouse.move(box.x + 300, box.y + 100);
  for (let i = 0; i < 40; ++i) await page.mouse.wheel(0, 100);
  // Forty notches go past the end: the table rests at its last row.
  await waitForBarAt(page, bar, "max");
  await waitForText(page, "60");
  await screenshot(page, "05-scrolled-to-row-60");
  // The thumb dragged back to the top shows the first rows again.
  const thumb = await page.locator(`${bar} > .thumb`).boundingBox();
  await page.mouse.move(thumb.x + 4, thumb.y + 4);
  await page.mouse.down();
  await page.mouse.move(thumb.x + 4, thumb.y - 1000, { steps: 4 });
  await page.mouse.up();
  await waitForBarAt(page, bar, "0");
  await waitForText(page, "Crème brûlée");
});

test("the notes scroll as she writes more than they show, by the wheel and by their bar", async () => {
  const notes = page.getByRole("textbox", { name: "Remarques sur le menu" });
  const bar = await scrollBarOf(notes);
  assert.equal(await page.locator(bar).getAttribute("aria-label"), "Remarques sur le menu");
  assert.equal(await page.locator(bar).getAttribute("aria-valuemax"), "0", "nothing to scroll yet");
  await notes.click();
  const lines = ["Apéritif à 19 h", "Huîtres", "Foie gras", "Dinde", "Bûche", "Café", "Digestif", "Fin à minuit"];
  for (const [i, line] of lines.entries()) {
    await page.keyboard.type(line);
    if (i < lines.length - 1) await page.keyboard.press("Enter");
  }
  await waitForText(page, "Fin à minuit");
  // Typing at the end keeps the last line in sight.
  assert.ok(Number(await page.locator(bar).getAttribute("aria-valuemax")) > 0);
  await waitForBarAt(page, bar, "max");
  assert.ok(!(await drawnTexts(page)).includes("Apéritif à 19 h"), "the first line scrolled out");
  await screenshot(page, "05b-notes-scrolled");
  const box = await notes.boundingBox();
  await page.mouse.move(box.x + 100, box.y + 20);
  for (let i = 0; i < 10; ++i) await page.mouse.wheel(0, -100);
  await waitForBarAt(page, bar, "0");
  await waitForText(page, "Apéritif à 19 h");
  // A press on the track below the thumb moves down by a page.
  const track = await page.locator(bar).boundingBox();
  await page.mouse.click(track.x + 6, track.y + track.height - 3);
  await page.waitForFunction((s) => Number(document.querySelector(s).getAttribute("aria-valuenow")) > 0, bar);
});

test("the lists are named by their tabs, and a tab shows its list", async () => {
  const tabs = page.getByRole("tablist", { name: "Menus, Planning" });
  assert.equal(await tabs.getByRole("tab", { name: "Menus" }).getAttribute("aria-selected"), "true");
  const menus = page.getByRole("listbox", { name: "Menus" });
  assert.ok(await menus.isVisible());
  assert.equal(await page.locator(await scrollBarOf(menus)).getAttribute("aria-label"), "Menus");
  await tabs.getByRole("tab", { name: "Planning" }).click();
  await page.getByRole("listbox", { name: "Planning" }).waitFor();
  assert.equal(await tabs.getByRole("tab", { name: "Planning" }).getAttribute("aria-selected"), "true");
  await screenshot(page, "05c-planning-tab");
  await tabs.getByRole("tab", { name: "Menus" }).click();
  await menus.waitFor();
});

test("a right click opens the table's menu, and a dialog opens from it and is cancelled", async () => {
  const box = await grid().boundingBox();
  await page.mouse.click(box.x + 200, box.y + 8 + 4 * 16, { button: "right" });
  const menu = page.getByRole("menu");
  await menu.waitFor();
  assert.ok(await menu.getByRole("menuitem", { name: "Insérer une ligne" }).isVisible());
  assert.equal(await menu.getByRole("menuitem", { name: "Copier" }).getAttribute("aria-disabled"), "true");
  await screenshot(page, "06-table-menu");
  await menu.getByRole("menuitem", { name: "Imbriquer une recette..." }).click();
  const dialog = page.getByRole("dialog");
  await dialog.waitFor();
  await screenshot(page, "07-dialog");
  await dialog.getByRole("button", { name: "Annuler" }).click();
  await dialog.waitFor({ state: "detached" });
  await waitForText(page, "Réveillon de Noël");
});

test("copy in Meals reaches the browser's clipboard, and a paste from the browser reaches Meals", async () => {
  await page.getByRole("textbox", { name: "Titre" }).click();
  await page.keyboard.press("Control+a");
  await page.keyboard.press("Control+c");
  await page.waitForFunction(async () => (await navigator.clipboard.readText()) === "Réveillon de Noël");
  // Copied in another program of the desktop, then pasted into the fourth line: the
  // browser's paste (what its Ctrl+V or its Paste command gives the page) carries the text.
  await clickRow(4);
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData("text/plain", "Dinde aux marrons");
    document.getElementById("typing").dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true }));
  });
  await waitForText(page, "Dinde aux marrons");
  await page.keyboard.press("Enter");
  await waitForText(page, "Dinde aux marrons (8)");
  await screenshot(page, "08-pasted");
});

// Pastes a picture of one colour into the page, as the browser's Paste would.
async function pastePicture(colour) {
  await page.evaluate(async (fill) => {
    const canvas = new OffscreenCanvas(40, 30);
    const drawing = canvas.getContext("2d");
    drawing.fillStyle = fill;
    drawing.fillRect(0, 0, 40, 30);
    const data = new DataTransfer();
    data.items.add(new File([await canvas.convertToBlob({ type: "image/png" })], "photo.png", { type: "image/png" }));
    document.getElementById("typing").dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true }));
  }, colour);
}

// Chooses an item of the picture's menu, opened by the arrow button beside the picture.
async function pictureMenu(item) {
  const picture = await page.locator('.controls > [role="img"]').first().boundingBox();
  const arrow = await page.evaluate((x) => {
    const r = [...document.querySelectorAll('.controls > [role="button"]:not([aria-label])')]
      .map((e) => e.getBoundingClientRect()).find((b) => b.right <= x + 1 && b.right > x - 20);
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  }, picture.x);
  await page.mouse.click(arrow.x, arrow.y);
  await page.getByRole("menu").getByRole("menuitem", { name: item }).click();
  await page.getByRole("menu").waitFor({ state: "detached" });
}

test("a picture pasted from the browser goes into the picture area, and copied from there it reaches the browser", async () => {
  await pastePicture("#c84b3c");
  await pictureMenu("Coller");
  const area = await page.locator('.controls > [role="img"]').first().getAttribute("data-id");
  await page.locator(`.layer[data-layer="${area}"] image`).first().waitFor({ state: "attached" });
  await screenshot(page, "08b-picture-pasted");
  // Another picture is on the clipboard now; Meals copies the one it shows.
  await pastePicture("#4f6d8a");
  await pictureMenu("Copier");
  await page.waitForFunction(async () => {
    const items = await navigator.clipboard.read().catch(() => []);
    return items.some((i) => i.types.includes("image/png"));
  });
  const copied = await page.evaluate(async () => {
    const items = await navigator.clipboard.read();
    const bitmap = await createImageBitmap(await items.find((i) => i.types.includes("image/png")).getType("image/png"));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const drawing = canvas.getContext("2d");
    drawing.drawImage(bitmap, 0, 0);
    return [bitmap.width, bitmap.height, [...drawing.getImageData(5, 5, 1, 1).data.slice(0, 3)]];
  });
  assert.deepEqual(copied, [40, 30, [0xc8, 0x4b, 0x3c]], "the picture Meals shows, not the one the browser pasted last");
});

// A picture of one colour, as PNG bytes in base64.
function pngOf(colour, width, height) {
  return page.evaluate(async ({ colour, width, height }) => {
    const canvas = new OffscreenCanvas(width, height);
    const drawing = canvas.getContext("2d");
    drawing.fillStyle = colour;
    drawing.fillRect(0, 0, width, height);
    const bytes = new Uint8Array(await (await canvas.convertToBlob({ type: "image/png" })).arrayBuffer());
    return btoa(String.fromCharCode(...bytes));
  }, { colour, width, height });
}

// Where the picture area draws its picture, and the picture's data address there (null: none).
const pictureSelector = async () =>
  `.layer[data-layer="${await page.locator('.controls > [role="img"]').first().getAttribute("data-id")}"] image`;
const pictureIn = (selector) => document.querySelector(selector)?.getAttribute("xlink:href") ?? null;

async function drawnPicture() {
  return page.evaluate(pictureIn, await pictureSelector());
}

async function waitForPicture(base64) {
  const wanted = "data:image/png;base64," + base64;
  await page.waitForFunction(({ selector, wanted }) => document.querySelector(selector)?.getAttribute("xlink:href") === wanted,
                             { selector: await pictureSelector(), wanted });
}

// Drops a file (its bytes in base64) on the picture area, as the browser does with a file
// from the desktop.
async function dropOnPicture(name, type, base64) {
  const area = await page.locator('.controls > [role="img"]').first().boundingBox();
  await page.evaluate(({ x, y, name, type, base64 }) => {
    const data = new DataTransfer();
    data.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name, { type }));
    document.elementFromPoint(x, y).dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true, clientX: x, clientY: y }));
  }, { x: area.x + area.width / 2, y: area.y + area.height / 2, name, type, base64 });
}

test("a picture file dropped on the picture area is drawn there; a file that is no picture is refused with a message", async () => {
  const png = await pngOf("#3c8c4b", 24, 18);
  await dropOnPicture("salade.png", "image/png", png);
  await waitForPicture(png);
  await screenshot(page, "08c-picture-dropped");
  await dropOnPicture("notes.txt", "text/plain", btoa("pas une image"));
  const message = page.getByRole("dialog");
  await message.waitFor();
  await waitForText(page, "Le fichier déposé n'est pas une image PNG ou JPEG lisible.");
  await message.getByRole("button", { name: "OK" }).click();
  await message.waitFor({ state: "detached" });
  assert.equal(await drawnPicture(), "data:image/png;base64," + png, "the refused file changed nothing");
});

test("a picture chosen through the file dialog's form goes into the picture area; Annuler changes nothing", async () => {
  const before = await drawnPicture();
  const form = page.getByRole("dialog", { name: "Insérer une image ou une vidéo" });
  await pictureMenu("Insérer image");
  await form.waitFor();
  assert.equal(await form.getByLabel("Fichier").getAttribute("accept"), ".png,.jpg,.jpeg,.mov,.mp4,.avi",
               "the chooser offers what the dialog's first filter names");
  await form.getByRole("button", { name: "Annuler" }).click();
  await form.waitFor({ state: "detached" });
  assert.equal(await drawnPicture(), before, "a cancelled form changed nothing");
  const png = await pngOf("#d9a22e", 32, 20);
  await pictureMenu("Insérer image");
  await form.waitFor();
  await form.getByLabel("Fichier").setInputFiles({ name: "tarte.png", mimeType: "image/png", buffer: Buffer.from(png, "base64") });
  await screenshot(page, "08d-file-form");
  await form.getByRole("button", { name: "OK" }).click();
  await form.waitFor({ state: "detached" });
  await waitForPicture(png);
  await screenshot(page, "08e-picture-chosen");
});

test("a second page shows the same menu and follows what the first one types", async () => {
  const second = await context.newPage();
  await second.goto(meals.origin + "/");
  await second.getByRole("grid").first().waitFor();
  await waitForText(second, "Réveillon de Noël");
  await waitForText(second, "Crème brûlée");
  const before = await frames(second);
  await page.getByRole("textbox", { name: "Titre" }).click();
  await page.keyboard.press("End");
  await page.keyboard.type(" en famille");
  await framesAfter(second, before);
  await waitForText(second, "Réveillon de Noël en famille");
  await screenshot(second, "09-second-page");
  await second.close();
});

test("she closes Meals in the page: the save question shows there, Annuler keeps her menu, Oui saves it", async () => {
  const question = page.getByRole("dialog");
  await page.getByRole("button", { name: "Fermer Meals" }).click();
  await question.waitFor();
  await waitForText(page, "Voulez-vous enregistrer les modifications");
  await screenshot(page, "10-save-question");
  await question.getByRole("button", { name: "Annuler" }).click();
  await question.waitFor({ state: "detached" });
  assert.ok(await grid().isVisible(), "Annuler keeps the window");
  await page.getByRole("button", { name: "Fermer Meals" }).click();
  await question.getByRole("button", { name: "Oui" }).click();
  await page.getByRole("status").filter({ hasText: "Meals est fermé dans cette page." }).waitFor();
  await screenshot(page, "11-closed");
  // A page opened again finds the menu saved under its name.
  const again = await context.newPage();
  await again.goto(meals.origin + "/");
  await again.getByRole("listbox", { name: "Menus" }).waitFor();
  await waitForText(again, "Réveillon de Noël en famille");
  await again.close();
});

test("Meals stops cleanly on SIGTERM", async () => {
  await closeBrowser(context);
  const ended = await stopMeals(meals);
  assert.deepEqual(ended, { code: 0, signal: null });
  assert.match(meals.stdout, /Meals s'arrête/);
});
