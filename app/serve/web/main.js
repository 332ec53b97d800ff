// The page of `meals serve`: it draws what the program sends and forwards what the person
// does. Everything it shows comes from the program; it decides nothing itself.
import { Connection } from "/connection.js";
import { Desk } from "/desk.js";
import { FileForm } from "/filechooser.js";
import { Input } from "/input.js";

const notice = document.getElementById("notice");
const connection = new Connection(`ws://${location.host}/ws`);
const desk = new Desk(document.getElementById("desk"), connection);
const input = new Input(desk, document.getElementById("typing"), connection);
const fileForm = new FileForm(document.body, connection);

// Figures a test reads: messages received, their bytes, when the last frame arrived and
// when it was painted.
window.mealsStats = { frames: 0, bytes: 0, receivedAt: 0, paintedAt: 0 };

// Set when the program closed this page's window: the connection's end then says nothing more.
let closedHere = false;

function say(text) {
  notice.textContent = text;
  notice.hidden = false;
}

connection.onopen = () => connection.send({ t: "size", w: window.innerWidth, h: window.innerHeight });
connection.onmessage = (message, bytes, inFrame) => {
  window.mealsStats.bytes += bytes;
  switch (message.t) {
    case "frame":
      window.mealsStats.receivedAt = performance.now();
      desk.apply(message);
      input.follow(message.state);
      fileForm.show(message.state.file);
      window.mealsStats.frames += 1;
      // Applied while the browser draws a frame, it is painted in that frame; otherwise in
      // the next one.
      if (inFrame) window.mealsStats.paintedAt = performance.now();
      else requestAnimationFrame(() => { window.mealsStats.paintedAt = performance.now(); });
      break;
    case "clipboard":
      if (message.picture !== undefined) input.copyPictureToBrowser(message.picture, message.type);
      else input.copyToBrowser(message.s);
      break;
    case "closed":
      closedHere = true;
      desk.clear();
      fileForm.show(null);
      say("Meals est fermé dans cette page.");
      break;
    case "error":
      say(message.text);
      break;
  }
};
connection.onclose = () => {
  // A menu that was open when Meals went can no longer be answered.
  desk.menu.show(null);
  fileForm.show(null);
  if (!closedHere) say("La connexion à Meals est fermée.");
};
window.addEventListener("resize", () => connection.send({ t: "size", w: window.innerWidth, h: window.innerHeight }));
