// What the person does, sent to the program: mouse presses, moves and wheel turns on a
// window (in its client coordinates), keys, and text. Text goes through a real text field
// laid over the focused field, so that accents, dead keys and input methods compose there;
// the program draws the result. The browser's clipboard is joined to the program's.
const NAMED_KEYS = new Set(["Backspace", "Tab", "Enter", "Escape", "PageUp", "PageDown", "End", "Home", "ArrowLeft",
  "ArrowUp", "ArrowRight", "ArrowDown", "Insert", "Delete", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
  "F11", "F12"]);

function modifiers(event) {
  return (event.shiftKey ? 1 : 0) | (event.ctrlKey || event.metaKey ? 2 : 0) | (event.altKey ? 4 : 0) |
    (event.buttons & 1 ? 8 : 0) | (event.buttons & 4 ? 16 : 0) | (event.buttons & 2 ? 32 : 0);
}

export function base64(buffer) {
  const bytes = new Uint8Array(buffer);
  let text = "";
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

export class Input {
  constructor(desk, typing, connection) {
    this.desk = desk;
    this.typing = typing;
    this.connection = connection;
    this.pressed = null;  // the window a held button went down in: it gets the moves and the release
    this.pendingMove = null;
    this.pasteTimer = null;
    this.pasteAnswered = 0;
    const root = desk.element;
    root.addEventListener("mousedown", (event) => this.press(event));
    document.addEventListener("mousemove", (event) => this.move(event));
    document.addEventListener("mouseup", (event) => this.release(event));
    root.addEventListener("wheel", (event) => this.wheel(event), { passive: false });
    root.addEventListener("contextmenu", (event) => event.preventDefault());
    root.addEventListener("dragover", (event) => event.preventDefault());
    root.addEventListener("drop", (event) => this.drop(event));
    document.addEventListener("keydown", (event) => this.key(event), true);
    typing.addEventListener("input", (event) => { if (!event.isComposing) this.sendTyped(); });
    typing.addEventListener("compositionstart", () => typing.classList.add("composing"));
    typing.addEventListener("compositionend", () => { typing.classList.remove("composing"); this.sendTyped(); });
    document.addEventListener("paste", (event) => this.paste(event));
    typing.focus();
  }

  // The window element and the point of a mouse event in its client coordinates.
  at(event, element) {
    const picture = element.querySelector(":scope > .picture");
    const r = picture.getBoundingClientRect();
    return { w: Number(element.dataset.id), x: Math.round(event.clientX - r.left), y: Math.round(event.clientY - r.top) };
  }

  windowOf(event) {
    const element = event.target.closest ? event.target.closest(".window") : null;
    return element && element.parentElement === this.desk.element ? element : null;
  }

  press(event) {
    if (this.desk.menu.isOpen()) {
      this.desk.menu.dismiss();
      event.preventDefault();
      // A press on another title of the menu bar goes on to open that title's menu.
      const title = event.target.closest('[role="menubar"] > [role="menuitem"]');
      if (!title || title.getAttribute("aria-expanded") === "true") return;
    }
    const element = this.windowOf(event);
    if (!element || event.target.closest(".caption, .close-main")) return;
    event.preventDefault();
    this.pressed = element;
    this.connection.send({ t: "mouse", a: event.detail === 2 && event.button === 0 ? "dbl" : "down", b: event.button,
      ...this.at(event, element), m: modifiers(event) });
    this.typing.focus();
  }

  move(event) {
    const element = this.pressed || this.windowOf(event);
    if (!element) return;
    // One move per frame is enough to follow the mouse.
    const first = this.pendingMove === null;
    this.pendingMove = { t: "mouse", a: "move", b: 0, ...this.at(event, element), m: modifiers(event) };
    if (first) {
      requestAnimationFrame(() => {
        // A release may have sent it already.
        if (this.pendingMove) this.connection.send(this.pendingMove);
        this.pendingMove = null;
      });
    }
  }

  release(event) {
    const element = this.pressed;
    if (!element) return;
    this.pressed = null;
    if (this.pendingMove) {
      this.connection.send(this.pendingMove);
      this.pendingMove = null;
    }
    this.connection.send({ t: "mouse", a: "up", b: event.button, ...this.at(event, element), m: modifiers(event) });
    this.typing.focus();
  }

  wheel(event) {
    const element = this.windowOf(event);
    if (!element) return;
    event.preventDefault();
    // A fast flick turns many notches at once; the program takes at most 100 per message.
    const notches = Math.min(100, Math.max(1, Math.round(Math.abs(event.deltaY) / 100))) * -Math.sign(event.deltaY);
    if (notches) this.connection.send({ t: "wheel", ...this.at(event, element), n: notches, m: modifiers(event) });
  }

  key(event) {
    if (event.isComposing || event.keyCode === 229) return;
    const command = event.ctrlKey || event.metaKey || event.altKey;
    // Ctrl+V comes back as a paste event, which brings the browser's clipboard first; the
    // text field must hold the focus for the browser to paste into it.
    if (command && event.key.toLowerCase() === "v" && !event.altKey) {
      if (document.activeElement !== this.typing) this.typing.focus();
      this.awaitPaste();
      return;
    }
    if (NAMED_KEYS.has(event.key) || (command && event.key.length === 1)) {
      event.preventDefault();
      this.connection.send({ t: "key", k: event.key.length === 1 ? event.key.toLowerCase() : event.key, m: modifiers(event) });
    }
    // Other keys type into the text field, which composes them.
  }

  sendTyped() {
    const text = this.typing.value;
    if (!text) return;
    this.typing.value = "";
    this.connection.send({ t: "text", s: text });
  }

  // When no paste event follows Ctrl+V (the browser gave the text field no paste), the
  // clipboard is read through the clipboard interface instead, where the page may read it.
  awaitPaste() {
    clearTimeout(this.pasteTimer);
    this.pasteTimer = setTimeout(async () => {
      // This Ctrl+V is answered here: a paste event coming later for it is let go.
      this.pasteTimer = null;
      this.pasteAnswered = performance.now();
      const text = await navigator.clipboard.readText().catch(() => null);
      if (text !== null) this.connection.send({ t: "clipboard", s: text });
      this.connection.send({ t: "key", k: "v", m: 2 });
    }, 250);
  }

  async paste(event) {
    event.preventDefault();
    if (this.pasteTimer === null && performance.now() - (this.pasteAnswered || -1e9) < 2000) return;
    clearTimeout(this.pasteTimer);
    this.pasteTimer = null;
    const data = event.clipboardData;
    const picture = [...data.items].find((item) => item.kind === "file" && item.type.startsWith("image/"));
    if (picture) {
      const bytes = await picture.getAsFile().arrayBuffer();
      this.connection.send({ t: "clipboard", picture: base64(bytes) });
    } else {
      this.connection.send({ t: "clipboard", s: data.getData("text/plain") });
    }
    this.connection.send({ t: "key", k: "v", m: 2 });
  }

  async drop(event) {
    event.preventDefault();
    const element = this.windowOf(event);
    // Whatever the file is, the program checks its bytes and says when it is no picture.
    const file = event.dataTransfer.files[0];
    if (!element || !file) return;
    const bytes = await file.arrayBuffer();
    this.connection.send({ t: "drop", ...this.at(event, element), picture: base64(bytes) });
  }

  copyToBrowser(text) {
    navigator.clipboard.writeText(text).catch(() => {});
  }

  // The browser's clipboard takes pictures as PNG only: a JPEG is drawn again as one.
  async copyPictureToBrowser(data, type) {
    let picture = new Blob([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], { type });
    if (type !== "image/png") {
      const bitmap = await createImageBitmap(picture);
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      canvas.getContext("2d").drawImage(bitmap, 0, 0);
      picture = await canvas.convertToBlob({ type: "image/png" });
    }
    await navigator.clipboard.write([new ClipboardItem({ "image/png": picture })]).catch(() => {});
  }

  // Lays the text field over the focused field of the program.
  follow(state) {
    const focus = state.focus;
    const element = focus && focus.edit ? this.desk.window(focus.w) : null;
    if (!element) {
      Object.assign(this.typing.style, { left: "0px", top: "0px", width: "1px", height: "1px" });
    } else {
      // From the window's known place: asking the browser for it would lay the page out now.
      const origin = element.origin;
      Object.assign(this.typing.style, { left: `${origin.x + focus.x}px`, top: `${origin.y + focus.y}px`,
        width: `${focus.w2}px`, height: `${focus.h}px` });
    }
    if (document.activeElement !== this.typing) this.typing.focus();
  }
}
