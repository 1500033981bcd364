// A scripted arena on the reference Socket.IO server, for the game's client to play against.
// Usage: node arena.js [KEY CERTIFICATE]. It prints its port, and ends when its input is closed.
import { readFileSync } from "node:fs";
import http from "node:http";
import https from "node:https";
import { Server } from "socket.io";

const named = (event) => `htcdiooio5uhsqriv/${event}`;
const [key, cert] = process.argv.slice(2).map((file) => readFileSync(file));
const web = key ? https.createServer({ key, cert }) : http.createServer();
const copies = new Map();
let seq = 0;

new Server(web, { pingInterval: 200, pingTimeout: 5000 }).on("connection", (socket) => {
  const on = (event, handler) => socket.on(named(event), handler);
  const emit = (event, value) => socket.emit(named(event), JSON.stringify(value));
  const report = (data) => emit("event", { id: "rival", seq: ++seq, type: 13, data });

  socket.on("sync", (_, done) => done());
  on("auth", (text) => {
    emit("auth", { id: "me" });
    if (JSON.parse(text).reconnect) report({ heard: text.replaceAll('"', "'") });
  });
  on("matchStart", (card) =>
    emit("battleStart", { seed: 5, aiBattle: false, opponentId: "rival", opponentData: JSON.parse(card) }));
  // No packet is acknowledged, so each comes again and again.
  on("event", (text) => copies.set(text, (copies.get(text) ?? 0) + 1));
  on("nextHole", (text) => {
    if (text === "1") for (const [packet, count] of copies) report({ heard: packet.replaceAll('"', "'"), count });
    if (text === "2") socket.conn.close();
    if (text === "3") socket.disconnect();
  });
});

web.listen(0, "127.0.0.1", () => console.log(web.address().port));
process.stdin.resume().on("end", () => process.exit());
