// The pop-up menu the program has open: its items as menu items (disabled, checked,
// sub-menus opening beside them). Choosing an item, or pressing outside, answers the program.
export class PopupMenu {
  constructor(desk, connection) {
    this.desk = desk;
    this.connection = connection;
    this.element = null;
    this.shown = "";
  }

  isOpen() {
    return this.element !== null;
  }

  show(menu) {
    const key = menu ? JSON.stringify(menu) : "";
    if (key === this.shown) return;
    this.shown = key;
    if (this.element) this.element.remove();
    this.element = null;
    if (!menu) return;
    this.element = this.build(menu.items, menu.x, menu.y);
    this.desk.appendChild(this.element);
    this.fit(this.element);
  }

  build(items, x, y) {
    const list = document.createElement("div");
    list.className = "menu";
    list.setAttribute("role", "menu");
    Object.assign(list.style, { left: `${x}px`, top: `${y}px` });
    for (const item of items) {
      const node = document.createElement("div");
      if (item.separator) {
        node.setAttribute("role", "separator");
        list.appendChild(node);
        continue;
      }
      node.setAttribute("role", item.checked ? "menuitemcheckbox" : "menuitem");
      if (item.checked) node.setAttribute("aria-checked", "true");
      if (!item.enabled) node.setAttribute("aria-disabled", "true");
      const text = document.createElement("span");
      text.textContent = item.text;
      node.appendChild(text);
      if (item.shortcut) {
        const shortcut = document.createElement("span");
        shortcut.className = "shortcut";
        shortcut.textContent = item.shortcut;
        node.appendChild(shortcut);
      }
      if (item.items) {
        node.setAttribute("aria-haspopup", "menu");
        node.addEventListener("mouseenter", () => this.openSub(list, node, item.items));
        node.addEventListener("click", () => this.openSub(list, node, item.items));
      } else if (item.enabled) {
        node.addEventListener("click", () => this.connection.send({ t: "menu", c: item.id }));
      }
      list.appendChild(node);
    }
    list.addEventListener("mousedown", (event) => event.stopPropagation());
    return list;
  }

  openSub(list, node, items) {
    for (const other of list.querySelectorAll(":scope > .open")) other.classList.remove("open");
    for (const sub of list.querySelectorAll(":scope > .menu")) sub.remove();
    node.classList.add("open");
    const sub = this.build(items, list.offsetWidth - 4, node.offsetTop);
    list.appendChild(sub);
    this.fit(sub);
  }

  // Keeps a menu inside the page, as a desktop keeps it on the screen.
  fit(menu) {
    const r = menu.getBoundingClientRect();
    if (r.right > window.innerWidth) menu.style.left = `${menu.offsetLeft - (r.right - window.innerWidth)}px`;
    if (r.bottom > window.innerHeight) menu.style.top = `${menu.offsetTop - (r.bottom - window.innerHeight)}px`;
  }

  dismiss() {
    this.connection.send({ t: "menu", c: 0 });
  }
}
