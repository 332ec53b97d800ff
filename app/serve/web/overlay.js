// What shows above every window for a moment: the tooltip the program says is due (beside
// the mouse where the program saw it), and while a drag runs, a label of what is dragged,
// following the mouse in the page.
const kTipOffset = { x: 4, y: 20 };  // below the pointer's arrow
const kDragOffset = { x: 14, y: 10 };

export class Overlay {
  constructor(desk) {
    this.desk = desk;
    this.tip = this.make("tip");
    this.tip.setAttribute("role", "tooltip");
    this.drag = this.make("drag-image");
    // A picture of what the mouse carries: nothing to read out or to point at.
    this.drag.setAttribute("aria-hidden", "true");
    this.mouse = { x: 0, y: 0 };
    document.addEventListener("mousemove", (event) => {
      this.mouse = { x: event.clientX, y: event.clientY };
      if (!this.drag.hidden) this.follow();
    });
    // A press hides the tip at once; the program says so too, a moment later.
    document.addEventListener("mousedown", () => { this.tip.hidden = true; }, true);
  }

  make(className) {
    const element = document.createElement("div");
    element.className = className;
    element.hidden = true;
    this.desk.appendChild(element);
    return element;
  }

  // `tip`: {text, x, y} or nothing; `drag`: {text} or nothing.
  show(tip, drag) {
    this.tip.hidden = !tip;
    if (tip) {
      this.tip.textContent = tip.text;
      // Kept inside the page: a tip near the right or bottom edge shows on the other side.
      const left = Math.min(tip.x + kTipOffset.x, window.innerWidth - this.tip.offsetWidth - 2);
      const top = tip.y + kTipOffset.y + this.tip.offsetHeight <= window.innerHeight ? tip.y + kTipOffset.y
        : tip.y - this.tip.offsetHeight - 4;
      this.tip.style.left = `${Math.max(0, left)}px`;
      this.tip.style.top = `${Math.max(0, top)}px`;
    }
    this.drag.hidden = !drag;
    if (drag) {
      this.drag.textContent = drag.text;
      this.follow();
    }
  }

  follow() {
    this.drag.style.left = `${this.mouse.x + kDragOffset.x}px`;
    this.drag.style.top = `${this.mouse.y + kDragOffset.y}px`;
  }
}
