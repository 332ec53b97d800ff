// A phone calendar subscribed to the meals planned: the feed `meals serve` prints, read with
// ical.js as a calendar program reads it; without the launch token it gives nothing.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import path from "node:path";
import ICAL from "ical.js";
import { startMeals, stopMeals, program } from "./support.mjs";

const planMeal = process.env.MEALS_PLAN_MEAL || path.join(path.dirname(program), "meals-plan-meal");
const env = { ...process.env, ASAN_OPTIONS: "detect_leaks=0" };

// Each meal as `meals-plan-meal` takes it: date, course, time ("-" all day), title, lines.
const planned = [
  ["2026-12-24", "6", "19:30", "Réveillon", "24 huîtres", "pain de seigle, beurre demi-sel"],
  ["2026-12-25", "4", "-", "Noël", "dinde aux marrons"],
  ["2026-12-26", "1", "08:15", "Lendemain; doux", "brioche"],
];

const meals = await startMeals((store) => {
  for (const meal of planned) execFileSync(planMeal, [store, ...meal], { env });
});
after(() => stopMeals(meals));

// The feed's address, printed on the line after the page's.
const feed = await new Promise((resolve) => {
  const look = () => {
    const found = meals.stdout.match(/abonner : (http\S+)/);
    if (found) resolve(found[1]);
    else meals.child.stdout.once("data", look);
  };
  look();
});

async function events() {
  const answer = await fetch(feed);
  assert.equal(answer.status, 200);
  assert.match(answer.headers.get("content-type"), /^text\/calendar/);
  const calendar = new ICAL.Component(ICAL.parse(await answer.text()));
  return calendar.getAllSubcomponents("vevent").map((v) => new ICAL.Event(v));
}

test("the feed holds one event per planned meal, at its time or all day, with its lines", async () => {
  const found = await events();
  assert.equal(found.length, planned.length);
  const bySummary = Object.fromEntries(found.map((e) => [e.summary, e]));
  const reveillon = bySummary["Réveillon"];
  assert.equal(reveillon.startDate.toString(), "2026-12-24T19:30:00");
  assert.equal(reveillon.startDate.isDate, false);
  assert.ok(reveillon.endDate.compare(reveillon.startDate) > 0);
  assert.equal(reveillon.description, "24 huîtres\npain de seigle, beurre demi-sel");
  const noel = bySummary["Noël"];
  assert.equal(noel.startDate.isDate, true);
  assert.equal(noel.startDate.toString(), "2026-12-25");
  assert.equal(noel.description, "dinde aux marrons");
  const lendemain = bySummary["Lendemain; doux"];
  assert.equal(lendemain.startDate.toString(), "2026-12-26T08:15:00");
  assert.equal(lendemain.description, "brioche");
});

test("fetched again, the same meals keep the same UIDs, so a subscriber updates rather than duplicates", async () => {
  const uids = (list) => list.map((e) => `${e.summary} ${e.uid}`).sort();
  const first = await events();
  const second = await events();
  assert.equal(new Set(first.map((e) => e.uid)).size, planned.length);
  assert.deepEqual(uids(second), uids(first));
});

test("without the launch token, or with another, the feed gives nothing", async () => {
  const address = new URL(feed);
  const bare = `${address.origin}${address.pathname}`;
  for (const url of [bare, `${bare}?token=${"0".repeat(64)}`, `${bare}?token=`]) {
    const answer = await fetch(url);
    assert.equal(answer.status, 403, url);
    assert.doesNotMatch(await answer.text(), /VEVENT|Réveillon/, url);
  }
});
