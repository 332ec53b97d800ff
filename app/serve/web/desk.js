// Draws the program's top-level windows in their stacking order: each window's picture
// (SVG, texts kept as text), an element with the role and name of each of its controls
// laid over it, the scroll bars of its scrolling controls, and the pop-up menu shown.
import { PopupMenu } from "/menu.js";
import { ScrollBar } from "/scrollbar.js";

export class Desk {
  constructor(element, connection) {
    this.element = element;
    this.connection = connection;
    this.windows = new Map();
    this.menu = new PopupMenu(element, connection);
  }

  // The window element under a page point's window id.
  window(id) {
    return this.windows.get(id);
  }

  apply(message) {
    const state = message.state;
    for (const description of message.windows) this.draw(description, state.order[0] === description.id);
    const shown = new Set(state.order);
    for (const [id, element] of this.windows) {
      if (!shown.has(id)) {
        element.remove();
        this.windows.delete(id);
      }
    }
    // Lowest first, as the program stacks them.
    for (const id of state.order) this.element.appendChild(this.windows.get(id));
    this.menu.show(state.menu);
    if (state.title) document.title = state.title;
  }

  draw(description, isMain) {
    let element = this.windows.get(description.id);
    if (!element) {
      element = document.createElement("div");
      element.className = isMain ? "window main" : "window dialog";
      element.dataset.id = description.id;
      element.setAttribute("role", isMain ? "application" : "dialog");
      if (!isMain) {
        const caption = document.createElement("div");
        caption.className = "caption";
        const close = document.createElement("button");
        close.textContent = "\u00d7";
        close.setAttribute("aria-label", "Fermer");
        close.addEventListener("click", () => this.connection.send({ t: "close", w: description.id }));
        caption.append(document.createElement("span"), close);
        element.appendChild(caption);
      }
      const picture = document.createElement("div");
      picture.className = "picture";
      const controls = document.createElement("div");
      controls.className = "controls";
      element.append(picture, controls);
      this.windows.set(description.id, element);
      this.element.appendChild(element);
    }
    element.id = `window-${description.id}`;
    element.setAttribute("aria-label", description.title);
    element.setAttribute("aria-disabled", String(!description.enabled));
    Object.assign(element.style, {
      left: `${description.x}px`, top: `${description.y}px`, width: `${description.w}px`, height: `${description.h}px`,
    });
    const caption = element.querySelector(":scope > .caption > span");
    if (caption) caption.textContent = description.title;
    this.drawLayers(element, description);
    this.drawControls(element.querySelector(":scope > .controls"), description);
  }

  // One layer per window of the tree, nested as the windows are and in painting order; a
  // layer whose picture did not change keeps the one it has.
  drawLayers(element, description) {
    const root = element.querySelector(":scope > .picture");
    const layers = element.layers || (element.layers = new Map());
    const seen = new Set();
    for (const layer of description.layers) {
      let node = layers.get(layer.id);
      if (!node) {
        node = document.createElement("div");
        node.className = "layer";
        node.appendChild(document.createElement("div")).className = "own";
        layers.set(layer.id, node);
      }
      (layer.parent ? layers.get(layer.parent) : root).appendChild(node);
      Object.assign(node.style, { left: `${layer.x}px`, top: `${layer.y}px`, width: `${layer.w}px`, height: `${layer.h}px` });
      if (layer.svg !== undefined) node.firstChild.innerHTML = layer.svg;
      seen.add(layer.id);
    }
    for (const [id, node] of layers) {
      if (!seen.has(id)) {
        node.remove();
        layers.delete(id);
      }
    }
  }

  drawControls(layer, description) {
    layer.replaceChildren();
    for (const control of description.controls) {
      const node = document.createElement("div");
      node.setAttribute("role", control.role);
      if (control.name) node.setAttribute("aria-label", control.name);
      if (!control.enabled) node.setAttribute("aria-disabled", "true");
      if (control.checked !== undefined) node.setAttribute("aria-checked", String(control.checked));
      if (control.value !== undefined) node.dataset.value = control.value;
      node.dataset.id = control.id;
      Object.assign(node.style, { left: `${control.x}px`, top: `${control.y}px`, width: `${control.w}px`, height: `${control.h}px` });
      layer.appendChild(node);
    }
    for (const bar of description.scroll) layer.appendChild(new ScrollBar(bar, this.connection).element);
  }
}
