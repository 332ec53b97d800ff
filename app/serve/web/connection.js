// The page's connection to the program: JSON messages both ways, through the worker that
// holds the WebSocket (socket.js). Messages are applied in the order the program sent them,
// each once, whether it came by the worker's postMessage or was read from the shared
// mailbox while the browser draws a frame: for a while after the page sent something (a
// keystroke), each frame looks into the mailbox first, so that the answer is drawn in the
// frame the browser draws next instead of the one after.
const kMailboxBytes = 1 << 20;
const kHeader = 16;
// How many frames after sending something the page keeps looking into the mailbox.
const kWatchedFrames = 30;

export class Connection {
  constructor(address) {
    this.onopen = () => {};
    // (message, its length, whether it is applied while a frame is drawn)
    this.onmessage = () => {};
    this.onclose = () => {};
    this.next = 1;
    this.waiting = new Map();
    this.watchedFrames = 0;
    this.decoder = new TextDecoder();
    // Shared memory needs a page isolated from other origins (the program's headers ask for
    // it); without it, messages come by postMessage only.
    this.mailbox = globalThis.crossOriginIsolated ? new SharedArrayBuffer(kHeader + kMailboxBytes) : null;
    this.worker = new Worker("/socket.js");
    this.worker.addEventListener("message", (event) => {
      const news = event.data;
      if (news.open) this.onopen();
      else if (news.closed) this.onclose();
      else this.receive(news.sequence, news.text, false);
    });
    this.worker.postMessage({ open: address, mailbox: this.mailbox });
  }

  send(message) {
    if (this.mailbox) this.watchForAnswer();
    this.worker.postMessage({ send: JSON.stringify(message) });
  }

  watchForAnswer() {
    const watching = this.watchedFrames > 0;
    this.watchedFrames = kWatchedFrames;
    if (watching) return;
    Atomics.store(new Int32Array(this.mailbox, 0, 3), 2, 1);
    requestAnimationFrame(() => this.watch());
  }

  watch() {
    this.watchedFrames -= 1;
    if (this.watchedFrames > 0) requestAnimationFrame(() => this.watch());
    // Once the page stops looking, the worker writes nothing more there.
    else Atomics.store(new Int32Array(this.mailbox, 0, 3), 2, 0);
    this.readMailbox();
  }

  // Takes what the worker put in the mailbox, unless it is writing there right now (it is
  // read again next frame, and every message comes by postMessage too).
  readMailbox() {
    const words = new Int32Array(this.mailbox, 0, 3);
    if (Atomics.compareExchange(words, 0, 0, 1) !== 0) return;
    const used = Atomics.load(words, 1);
    // A copy: text cannot be decoded from shared memory.
    const records = new Uint8Array(this.mailbox, kHeader, used).slice();
    Atomics.store(words, 1, 0);
    Atomics.store(words, 0, 0);
    const view = new DataView(records.buffer);
    for (let at = 0; at < used;) {
      const sequence = view.getUint32(at, true);
      const length = view.getUint32(at + 4, true);
      this.receive(sequence, this.decoder.decode(records.subarray(at + 8, at + 8 + length)), true);
      at += 8 + ((length + 3) & ~3);
    }
  }

  receive(sequence, text, inFrame) {
    if (sequence < this.next) return;  // came the other way already
    this.waiting.set(sequence, text);
    while (this.waiting.has(this.next)) {
      const message = this.waiting.get(this.next);
      this.waiting.delete(this.next);
      this.next += 1;
      this.onmessage(JSON.parse(message), message.length, inFrame);
    }
  }
}
