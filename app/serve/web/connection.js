// The page's WebSocket to the program: JSON messages both ways.
export class Connection {
  constructor(address) {
    this.onopen = () => {};
    this.onmessage = () => {};
    this.onclose = () => {};
    this.socket = new WebSocket(address);
    this.socket.addEventListener("open", () => this.onopen());
    this.socket.addEventListener("close", () => this.onclose());
    this.socket.addEventListener("message", (event) => this.onmessage(JSON.parse(event.data), event.data.length));
  }

  send(message) {
    if (this.socket.readyState === WebSocket.OPEN) this.socket.send(JSON.stringify(message));
  }
}
