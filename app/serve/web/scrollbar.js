// The drawn scroll bar of a scrolling control: the thumb shows where the rows are; dragging
// it, or pressing the track above or below it, moves the control.
export class ScrollBar {
  constructor(bar, connection) {
    this.bar = bar;
    this.connection = connection;
    const element = document.createElement("div");
    element.className = "scrollbar";
    element.setAttribute("role", "scrollbar");
    element.setAttribute("aria-orientation", "vertical");
    element.setAttribute("aria-valuemin", "0");
    element.setAttribute("aria-valuemax", String(bar.range));
    element.setAttribute("aria-valuenow", String(bar.pos));
    element.setAttribute("aria-controls", String(bar.id));
    if (bar.name) element.setAttribute("aria-label", bar.name);
    Object.assign(element.style, { left: `${bar.x}px`, top: `${bar.y}px`, width: `${bar.w}px`, height: `${bar.h}px` });
    const thumb = document.createElement("div");
    thumb.className = "thumb";
    const total = bar.range + bar.page;
    this.thumbHeight = bar.range > 0 ? Math.max(16, Math.round((bar.h * bar.page) / total)) : bar.h;
    const top = bar.range > 0 ? Math.round(((bar.h - this.thumbHeight) * bar.pos) / bar.range) : 0;
    Object.assign(thumb.style, { top: `${top}px`, height: `${this.thumbHeight}px` });
    element.appendChild(thumb);
    // The bar's own presses never reach the window below it.
    element.addEventListener("mousedown", (event) => {
      event.stopPropagation();
      event.preventDefault();
      if (event.target === thumb) this.drag(event, top);
      else this.page(event.offsetY < top ? -1 : 1);
    });
    this.element = element;
  }

  moveTo(position) {
    const p = Math.max(0, Math.min(this.bar.range, Math.round(position)));
    this.connection.send({ t: "scroll", w: this.bar.id, p });
  }

  page(direction) {
    this.moveTo(this.bar.pos + direction * this.bar.page);
  }

  drag(start, thumbTop) {
    const track = this.bar.h - this.thumbHeight;
    const move = (event) => {
      if (track <= 0) return;
      const top = thumbTop + event.clientY - start.clientY;
      this.moveTo((top / track) * this.bar.range);
    };
    const up = () => {
      document.removeEventListener("mousemove", move, true);
      document.removeEventListener("mouseup", up, true);
    };
    document.addEventListener("mousemove", move, true);
    document.addEventListener("mouseup", up, true);
  }
}
