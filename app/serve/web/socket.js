// The page's WebSocket, held by a worker of its own. After a keystroke or a click, the
// browser holds back the page's tasks (a WebSocket message among them) until it has drawn
// its next frame, so an answer received by the page itself is drawn one frame later than
// it could be. This worker is not held back: it numbers each message and hands it to the
// page, and also copies it into the memory it shares with the page (when the page is
// isolated enough to have it), where the page reads it while it draws that frame.
//
// The shared memory ("mailbox"): Int32 [0] lock (0 free, 1 held), [1] bytes used, [2] 1 while
// the page looks into it (only then is anything written), [3] unused; then records of
// Uint32 sequence number, Uint32 length, the UTF-8 text padded to 4 bytes.
// A record that does not fit is not written: the page gets every message through
// postMessage as well, and applies them in order whichever way each came first.
const kHeader = 16;
let socket = null;
let mailbox = null;
let sequence = 0;
const encoder = new TextEncoder();

function lock(words) {
  while (Atomics.compareExchange(words, 0, 0, 1) !== 0) { /* the page holds it for a copy */ }
}

function copyToMailbox(number, text) {
  const words = new Int32Array(mailbox, 0, 3);
  if (Atomics.load(words, 2) !== 1) return;
  const bytes = encoder.encode(text);
  const size = 8 + ((bytes.length + 3) & ~3);
  lock(words);
  const used = Atomics.load(words, 1);
  if (kHeader + used + size <= mailbox.byteLength) {
    const view = new DataView(mailbox, kHeader + used);
    view.setUint32(0, number, true);
    view.setUint32(4, bytes.length, true);
    new Uint8Array(mailbox, kHeader + used + 8, bytes.length).set(bytes);
    Atomics.store(words, 1, used + size);
  }
  Atomics.store(words, 0, 0);
}

onmessage = (event) => {
  const order = event.data;
  if (order.open) {
    mailbox = order.mailbox || null;
    socket = new WebSocket(order.open);
    socket.addEventListener("open", () => postMessage({ open: true }));
    socket.addEventListener("close", () => postMessage({ closed: true }));
    socket.addEventListener("message", (message) => {
      if (typeof message.data !== "string") return;
      sequence += 1;
      if (mailbox) copyToMailbox(sequence, message.data);
      postMessage({ sequence, text: message.data });
    });
  } else if (order.send !== undefined && socket && socket.readyState === WebSocket.OPEN) {
    socket.send(order.send);
  }
};
