// Draws the program's top-level windows in their stacking order: each window's picture
// (SVG, texts kept as text), an element with the role and name of each of its controls
// laid over it (a menu bar with its titles inside it, a tab list with its tabs), the scroll bars of its scrolling
// controls, the pop-up menu shown, and the tooltip and drag image above them all.
import { PopupMenu } from "/menu.js";
import { Overlay } from "/overlay.js";
import { ScrollBar } from "/scrollbar.js";

export class Desk {
  constructor(element, connection) {
    this.element = element;
    this.connection = connection;
    this.windows = new Map();
    this.menu = new PopupMenu(element, connection);
    this.overlay = new Overlay(element);
  }

  // Takes every window away: the program closed this page's windows.
  clear() {
    for (const element of this.windows.values()) element.remove();
    this.windows.clear();
    this.menu.show(null);
    this.overlay.show(null, null);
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
    let below = null;
    for (const id of state.order) below = place(this.element, this.windows.get(id), below);
    this.menu.show(state.menu);
    this.overlay.show(state.tip, state.drag);
    if (state.title) document.title = state.title;
  }

  draw(description, isMain) {
    let element = this.windows.get(description.id);
    if (!element) {
      element = document.createElement("div");
      element.className = isMain ? "window main" : "window dialog";
      element.dataset.id = description.id;
      element.setAttribute("role", isMain ? "application" : "dialog");
      // A dialog's close box cancels it; the main window's asks it to close, as its own
      // caption would (its questions show in the page).
      const close = document.createElement("button");
      close.textContent = "\u00d7";
      close.setAttribute("aria-label", isMain ? "Fermer Meals" : "Fermer");
      close.addEventListener("click", () => this.connection.send({ t: "close", w: description.id }));
      if (isMain) {
        close.className = "close-main";
        element.appendChild(close);
      } else {
        const caption = document.createElement("div");
        caption.className = "caption";
        caption.append(document.createElement("span"), close);
        element.appendChild(caption);
      }
      const picture = document.createElement("div");
      picture.className = "picture";
      const controls = document.createElement("div");
      controls.className = "controls";
      // Before the close control, which lies above them.
      element.insertBefore(controls, element.firstChild);
      element.insertBefore(picture, controls);
      this.windows.set(description.id, element);
      this.element.appendChild(element);
    }
    element.id = `window-${description.id}`;
    // Where its client area lies in the page, known without asking the browser for a layout.
    element.origin = { x: description.x, y: description.y };
    setAttribute(element, "aria-label", description.title);
    setAttribute(element, "aria-disabled", String(!description.enabled));
    setPlace(element, description);
    const caption = element.querySelector(":scope > .caption > span");
    if (caption && caption.textContent !== description.title) caption.textContent = description.title;
    this.drawLayers(element, description);
    this.drawControls(element.querySelector(":scope > .controls"), description);
  }

  // One layer per window of the tree, nested as the windows are and in painting order; a
  // layer whose picture did not change keeps the one it has. Nothing that stays where it is
  // is moved: a moved element is laid out and painted again by the browser.
  drawLayers(element, description) {
    const root = element.querySelector(":scope > .picture");
    const layers = element.layers || (element.layers = new Map());
    const seen = new Set();
    // The last element placed in each parent: a layer's own picture comes first.
    const last = new Map();
    for (const layer of description.layers) {
      let node = layers.get(layer.id);
      if (!node) {
        node = document.createElement("div");
        node.className = "layer";
        // The window it draws, as the controls' elements name theirs (data-id).
        node.dataset.layer = layer.id;
        node.appendChild(document.createElement("div")).className = "own";
        layers.set(layer.id, node);
      }
      const parent = layer.parent ? layers.get(layer.parent) : root;
      last.set(parent, place(parent, node, last.has(parent) ? last.get(parent) : layer.parent ? parent.firstChild : null));
      setPlace(node, layer);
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

  // The controls' elements stay from one frame to the next (assistive tools and tests keep
  // hold of them); only what changed is set.
  drawControls(layer, description) {
    const nodes = layer.nodes || (layer.nodes = new Map());
    const seen = new Set();
    let previous = null;
    for (const control of description.controls) {
      let node = nodes.get(control.id);
      if (!node || node.getAttribute("role") !== control.role) {
        if (node) node.remove();
        node = document.createElement("div");
        node.setAttribute("role", control.role);
        node.dataset.id = control.id;
        nodes.set(control.id, node);
      }
      setAttribute(node, "aria-label", control.name || null);
      setAttribute(node, "aria-disabled", control.enabled ? null : "true");
      setAttribute(node, "aria-checked", control.checked === undefined ? null : String(control.checked));
      setAttribute(node, "data-value", control.value === undefined ? null : control.value);
      setPlace(node, control);
      if (control.items) drawItems(node, control);
      previous = place(layer, node, previous);
      seen.add(control.id);
    }
    for (const [id, node] of nodes) {
      if (!seen.has(id)) {
        node.remove();
        nodes.delete(id);
      }
    }
    const bars = layer.bars || (layer.bars = new Map());
    const shownBars = new Map();
    for (const bar of description.scroll) {
      const key = JSON.stringify(bar);
      const kept = bars.get(bar.id);
      const element = kept && kept.key === key ? kept.element : new ScrollBar(bar, this.connection).element;
      if (kept && kept.element !== element) kept.element.remove();
      // Above the controls' elements, which lie over the whole control.
      previous = place(layer, element, previous);
      shownBars.set(bar.id, { key, element });
    }
    for (const [id, kept] of bars) if (!shownBars.has(id)) kept.element.remove();
    layer.bars = shownBars;
  }
}

// The items of a control that holds several: the titles of a menu bar (menu items that open
// the program's menus), the tabs of a tab list; placed in the control.
function drawItems(holder, control) {
  while (holder.children.length > control.items.length) holder.lastChild.remove();
  control.items.forEach((item, i) => {
    const node = holder.children[i] || holder.appendChild(document.createElement("div"));
    setAttribute(node, "role", item.role);
    setAttribute(node, "aria-haspopup", item.role === "menuitem" ? "menu" : null);
    setAttribute(node, "aria-label", item.name);
    setAttribute(node, "aria-expanded", item.expanded === undefined ? null : String(item.expanded));
    setAttribute(node, "aria-selected", item.selected === undefined ? null : String(item.selected));
    setAttribute(node, "aria-disabled", item.enabled ? null : "true");
    setPlace(node, { x: item.x - control.x, y: item.y - control.y, w: item.w, h: item.h });
  });
}

// Puts `node` in `parent` just after `after` (first when null), unless it is there already.
function place(parent, node, after) {
  const next = after ? after.nextSibling : parent.firstChild;
  if (node !== next) parent.insertBefore(node, next);
  return node;
}

function setPlace(node, r) {
  const style = node.style;
  const [left, top, width, height] = [`${r.x}px`, `${r.y}px`, `${r.w}px`, `${r.h}px`];
  if (style.left !== left) style.left = left;
  if (style.top !== top) style.top = top;
  if (style.width !== width) style.width = width;
  if (style.height !== height) style.height = height;
}

function setAttribute(node, name, value) {
  if (value === null) node.removeAttribute(name);
  else if (node.getAttribute(name) !== value) node.setAttribute(name, value);
}
