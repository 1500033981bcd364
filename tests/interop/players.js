// Two reference Socket.IO clients play through the stand-in arena. Exits with 0 when all went as it should.
// Usage: node players.js URL VERSION SESSION_KEY SESSION_KEY
import assert from "node:assert/strict";
import { once } from "node:events";
import { io } from "socket.io-client";

const [url, version, ...keys] = process.argv.slice(2);
const named = (event) => `htcdiooio5uhsqriv/${event}`;
const emit = (socket, event, value) => socket.emit(named(event), JSON.stringify(value));
const next = (socket, event) => new Promise((resolve) => socket.once(named(event), resolve));
const ask = async (socket, event, value, answer = event) => {
  emit(socket, event, value);
  return JSON.parse(await next(socket, answer));
};
const connect = (options) => io(url, { forceNew: true, reconnection: false, ...options });
setTimeout(() => assert.fail("the arena did not answer"), 60_000);

const stranger = connect({ transports: ["polling"] });
const dismissed = new Promise((resolve) => stranger.once("disconnect", resolve));
assert.equal((await ask(stranger, "auth", { version, sessionKey: "forged" }, "error")).code, 102);
assert.equal(await dismissed, "io server disconnect");

// The host starts by polling and moves to a websocket, as clients do by default; the guest polls throughout.
const host = connect({});
const upgraded = once(host.io.engine, "upgrade");
const guest = connect({ transports: ["polling"] });
const { id } = await ask(host, "auth", { version, sessionKey: keys[0] });
await ask(guest, "auth", { version, sessionKey: keys[1] });
await upgraded;

const card = (nick) => ({ nick, StageNumber: "1", entranceFeeType: "0" });
const hostStart = ask(host, "matchStart", card("골퍼"), "battleStart");
await host.emitWithAck("sync");
const guestStart = await ask(guest, "matchStart", card("Cal"), "battleStart");
assert.equal((await hostStart).opponentData.team, "blue");
assert.deepEqual([guestStart.opponentId, guestStart.opponentData.nick], [id, "골퍼"]);
await Promise.all([host, guest].map((socket) => ask(socket, "loadingDone", {})));
await ask(guest, "ping", {}, "pong");

// The text arrives as it was written, and again until it is acknowledged; the echo comes before the acknowledgement.
const packet = `{"id":"${id}", "seq":1, "type":4, "data":{"timeout":"True"}, "immediately":1, "return":1}`;
const order = [];
host.onAny((event) => order.push(event));
host.emit(named("event"), packet);
assert.equal(await next(guest, "event"), packet);
assert.equal(await next(guest, "event"), packet);
assert.deepEqual(order, [named("event"), named("eventAck")]);

host.emit(named("disconnect"), "");
await next(guest, "lostOpponent");
process.exit(0);
