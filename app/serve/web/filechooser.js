// The form the page shows while the program runs a file dialog for it: the dialog's title,
// a file chooser offering what the dialog's first filter names, OK and Annuler. OK sends the
// chosen file's bytes (the program keeps them in a file of its own and answers the dialog
// with that file); Annuler cancels the dialog.
import { base64 } from "/input.js";

// What one message may carry, in base64, with room left for its envelope.
const kMaxFileBytes = 8 << 20;

// "Images (*.png;*.jpg)|*.png;*.jpg|Tous (*.*)|*.*||" -> ".png,.jpg"; "" when it takes any file.
function acceptOf(filter) {
  const patterns = (filter.split("|")[1] || "").split(";").filter((p) => p !== "");
  if (patterns.length === 0 || patterns.some((p) => p === "*.*" || p === "*")) return "";
  return patterns.map((p) => p.replace(/^\*/, "")).join(",");
}

export class FileForm {
  constructor(parent, connection) {
    this.parent = parent;
    this.connection = connection;
    this.element = null;
    this.shown = "";
  }

  show(file) {
    const key = file ? JSON.stringify(file) : "";
    if (key === this.shown) return;
    this.shown = key;
    if (this.element) this.element.remove();
    this.element = null;
    if (file) this.build(file);
  }

  build(file) {
    const form = document.createElement("form");
    form.className = "file-form";
    form.setAttribute("role", "dialog");
    form.setAttribute("aria-label", file.title);
    const title = document.createElement("h2");
    title.textContent = file.title;
    const chooser = document.createElement("input");
    chooser.type = "file";
    chooser.accept = acceptOf(file.filter);
    chooser.setAttribute("aria-label", "Fichier");
    const problem = document.createElement("p");
    problem.setAttribute("role", "alert");
    const ok = document.createElement("button");
    ok.type = "submit";
    ok.textContent = "OK";
    ok.disabled = true;
    const cancel = document.createElement("button");
    cancel.type = "button";
    cancel.textContent = "Annuler";
    chooser.addEventListener("change", () => { ok.disabled = chooser.files.length === 0; });
    cancel.addEventListener("click", () => this.connection.send({ t: "file" }));
    form.addEventListener("submit", async (event) => {
      event.preventDefault();
      const chosen = chooser.files[0];
      if (!chosen) return;
      if (chosen.size === 0 || chosen.size > kMaxFileBytes) {
        problem.textContent = chosen.size === 0 ? "Le fichier est vide." : "Le fichier est trop grand (8 Mo au plus).";
        return;
      }
      ok.disabled = true;
      const dot = chosen.name.lastIndexOf(".");
      const ext = dot > 0 ? chosen.name.slice(dot + 1) : "";
      // The program takes only letters and digits there; another extension is left out.
      const message = { t: "file", bytes: base64(await chosen.arrayBuffer()) };
      if (/^[A-Za-z0-9]{1,8}$/.test(ext)) message.ext = ext;
      this.connection.send(message);
    });
    const buttons = document.createElement("div");
    buttons.className = "buttons";
    buttons.append(ok, cancel);
    form.append(title, chooser, problem, buttons);
    this.element = form;
    this.parent.appendChild(form);
  }
}
