// The pop-up menu the program has open: its items as menu items (disabled, checked,
// sub-menus opening beside them), with the item the keyboard highlighted in each open menu.
// Choosing an item, or pressing outside, answers the program; keys go to the program.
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
    const highlight = menu.highlight || [];
    this.element = this.build(menu.items, menu.x, menu.y, highlight, 0);
    this.desk.appendChild(this.element);
    this.fit(this.element);
    this.openPath(this.element, menu.items, highlight, 0);
  }

  // Opens the sub-menus that the keyboard opened, down to the innermost highlighted item.
  openPath(list, items, highlight, level) {
    const index = highlight[level];
    if (level + 1 >= highlight.length || !(index >= 0) || !items[index].items) return;
    const sub = this.openSub(list, list.children[index], items[index].items, highlight, level + 1);
    this.openPath(sub, items[index].items, highlight, level + 1);
  }

  build(items, x, y, highlight = [], level = 0) {
    const list = document.createElement("div");
    list.className = "menu";
    list.setAttribute("role", "menu");
    Object.assign(list.style, { left: `${x}px`, top: `${y}px` });
    items.forEach((item, index) => {
      const node = document.createElement("div");
      if (item.separator) {
        node.setAttribute("role", "separator");
        list.appendChild(node);
        return;
      }
      if (index === highlight[level]) node.classList.add("active");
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
    });
    list.addEventListener("mousedown", (event) => event.stopPropagation());
    return list;
  }

  openSub(list, node, items, highlight = [], level = 0) {
    for (const other of list.querySelectorAll(":scope > .open")) other.classList.remove("open");
    for (const sub of list.querySelectorAll(":scope > .menu")) sub.remove();
    node.classList.add("open");
    const sub = this.build(items, list.offsetWidth - 4, node.offsetTop, highlight, level);
    list.appendChild(sub);
    this.fit(sub);
    return sub;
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
