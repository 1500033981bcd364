/*
 * Keeps players, their keys, sign-ins, receipts and season scores in the tables of one SQLite
 * file. Device secrets, session keys and sign-in tokens are hashed on the way in, and a lookup
 * hashes what it is given and compares; the user key is stored as it is. Lookups of a player treat
 * id 0 as not found. Top and CountAhead must sort alike, by points and then by the lower player
 * id, or a player's place would not match the table.
 */
#include "localserver/store/Store.h"

#include <array>
#include <stdexcept>

#include <sodium.h>

namespace LocalServer {
namespace {

// The schema runs only on a new file, and a file with another version is refused. A changed schema
// under the same number would let old files through without the new tables.
constexpr int kSchemaVersion = 1;
// NOCASE makes nicks that differ only in ASCII case collide. The second UNIQUE on links allows a
// player one sign-in per provider, and the key of scores allows one row per player, kind and
// season.
constexpr const char* kSchema = R"(
  CREATE TABLE players (id INTEGER PRIMARY KEY, nick TEXT NOT NULL UNIQUE COLLATE NOCASE, userKey TEXT NOT NULL UNIQUE,
                        document TEXT NOT NULL);
  CREATE TABLE secrets (id INTEGER PRIMARY KEY, player INTEGER NOT NULL, hash TEXT NOT NULL);
  CREATE INDEX secretsByPlayer ON secrets (player);
  CREATE TABLE sessions (player INTEGER PRIMARY KEY, hash TEXT NOT NULL UNIQUE);
  CREATE TABLE links (provider TEXT, hash TEXT, player INTEGER NOT NULL, PRIMARY KEY (provider, hash),
                      UNIQUE (provider, player));
  CREATE TABLE receipts (id TEXT PRIMARY KEY, product TEXT NOT NULL, player INTEGER NOT NULL);
  CREATE TABLE scores (kind INTEGER, season INTEGER, player INTEGER, league INTEGER NOT NULL, country TEXT NOT NULL,
                       points INTEGER NOT NULL, PRIMARY KEY (kind, season, player)) WITHOUT ROWID;
  CREATE INDEX scoresByPoints ON scores (kind, season, points DESC, player, country);
  CREATE INDEX scoresByLeague ON scores (kind, season, league))";

constexpr int kDevicesPerPlayer = 8;

using Key = std::array<unsigned char, 24>;

std::string Hex(const Key& bytes) {
  // Two digits for each of the 24 bytes and a closing zero: 49 characters, of which 48 are
  // returned.
  std::array<char, sizeof(Key) * 2 + 1> text;
  return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

std::string RandomKey() {
  Key bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

// Every secret here is long and random, so a fast hash without salt leaves nothing to guess.
std::string Hash(std::string_view secret) {
  // The same input gives the same hash, which is what lets the lookups compare for equality in
  // SQL.
  Key hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     nullptr, 0);
  return Hex(hash);
}

std::optional<PlayerId> Found(std::int64_t id) { return id ? std::optional(id) : std::nullopt; }

std::int64_t Kind(const Board& board) { return static_cast<std::int64_t>(board.kind); }

}  // namespace

Store::Store(const std::filesystem::path& file) : database(file, kSchema, kSchemaVersion) {
  // A negative result is a failure; 1 only means that the library was started before.
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

PlayerId Store::AddPlayer(std::string_view nick, std::string_view document) {
  // Throws when the nick is taken, through the UNIQUE column.
  database.Run("INSERT INTO players (nick, userKey, document) VALUES (?, ?, ?)", {nick, RandomKey(), document});
  return database.QueryInteger("SELECT last_insert_rowid()");
}

std::string Store::Document(PlayerId player) {
  auto rows = database.Query("SELECT document FROM players WHERE id = ?", {player});
  return rows.Next() ? rows.Text(0) : std::string();
}

std::string Store::Excerpt(PlayerId player, std::string_view members) {
  // json_each gives a row for each name, and -> keeps the member as JSON, so objects nest instead
  // of becoming quoted strings. With names ["a","b"] and a document {"a":1,"c":2} the result is
  // {"a":1}. The aggregate yields a row even when nothing matches, so an unknown player gives {}.
  auto rows = database.Query(
      "SELECT json_group_object(value, document -> value) FROM players, json_each(?) WHERE players.id = ? AND "
      "document -> value IS NOT NULL",
      {members, player});
  return rows.Next() ? rows.Text(0) : std::string();
}

void Store::SaveDocument(PlayerId player, std::string_view document) {
  database.Run("UPDATE players SET document = ? WHERE id = ?", {document, player});
}

void Store::Rename(PlayerId player, std::string_view nick) {
  database.Run("UPDATE players SET nick = ? WHERE id = ?", {nick, player});
}

std::optional<PlayerId> Store::FindNick(std::string_view nick) {
  return Found(database.QueryInteger("SELECT id FROM players WHERE nick = ?", {nick}));
}

std::string Store::UserKey(PlayerId player) {
  auto rows = database.Query("SELECT userKey FROM players WHERE id = ?", {player});
  return rows.Next() ? rows.Text(0) : std::string();
}

std::string Store::IssueSecret(PlayerId player) {
  const std::string secret = RandomKey();
  database.Run("INSERT INTO secrets (player, hash) VALUES (?, ?)", {player, Hash(secret)});
  // Skips the player's newest 8 secrets and deletes the rest; LIMIT -1 means no limit. The new one
  // is already in and counts, so a ninth device pushes out the oldest.
  database.Run(
      "DELETE FROM secrets WHERE id IN (SELECT id FROM secrets WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      {player, kDevicesPerPlayer});
  return secret;
}

std::optional<PlayerId> Store::FindCredentials(std::string_view userKey, std::string_view secret) {
  // Both must belong to the same player: a valid secret with someone else's user key finds
  // nothing.
  return Found(database.QueryInteger(
      "SELECT player FROM players JOIN secrets ON player = players.id WHERE userKey = ? AND hash = ?",
      {userKey, Hash(secret)}));
}

std::string Store::OpenSession(PlayerId player) {
  const std::string key = RandomKey();
  // The player is the primary key, so the earlier session is replaced and its key stops working.
  database.Run("REPLACE INTO sessions VALUES (?, ?)", {player, Hash(key)});
  return key;
}

std::optional<PlayerId> Store::FindSession(std::string_view key) {
  return Found(database.QueryInteger("SELECT player FROM sessions WHERE hash = ?", {Hash(key)}));
}

bool Store::AddLink(std::string_view provider, std::string_view token, PlayerId player) {
  const std::string hash = Hash(token);
  // Also false when the player already has this very token. Without the check, a second sign-in of
  // the provider would break UNIQUE (provider, player) and throw, since the upsert below handles
  // only a known token, which it moves to the new player.
  if (database.QueryInteger("SELECT count(*) FROM links WHERE provider = ? AND player = ?", {provider, player}) > 0)
    return false;
  database.Run("INSERT INTO links VALUES (?, ?, ?) ON CONFLICT (provider, hash) DO UPDATE SET player = excluded.player",
               {provider, hash, player});
  return true;
}

std::optional<PlayerId> Store::FindLink(std::string_view provider, std::string_view token) {
  return Found(
      database.QueryInteger("SELECT player FROM links WHERE provider = ? AND hash = ?", {provider, Hash(token)}));
}

bool Store::AddReceipt(std::string_view transaction, std::string_view product, PlayerId player) {
  // A known transaction id is ignored and changes 0 rows, so a receipt counts once, whichever
  // player sends it.
  return database.Run("INSERT OR IGNORE INTO receipts VALUES (?, ?, ?)", {transaction, product, player}) == 1;
}

void Store::SaveScore(const Board& board, Score score) {
  // Later saves overwrite the points, even with fewer, but the league and country stay as first
  // stored.
  database.Run("INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET points = excluded.points",
               {Kind(board), board.season, score.player, board.league, board.country, score.points});
}

std::vector<Score> Store::Top(const Board& board, int limit) {
  // A league takes precedence, and the country is then ignored. Without one, an empty country
  // matches every row through IN, and any other matches only its own.
  auto rows = board.league ? database.Query(
                                 "SELECT player, points FROM scores INDEXED BY scoresByLeague WHERE kind = ? AND "
                                 "season = ? AND league = ? ORDER BY points DESC, player LIMIT ?",
                                 {Kind(board), board.season, board.league, limit})
                           : database.Query(
                                 "SELECT player, points FROM scores WHERE kind = ? AND season = ? AND ? IN ('', "
                                 "country) ORDER BY points DESC, player LIMIT ?",
                                 {Kind(board), board.season, board.country, limit});
  std::vector<Score> scores;
  while (rows.Next()) scores.push_back({rows.Integer(0), rows.Integer(1)});
  return scores;
}

// Counts rows with more points, or equal points and a lower player id. For player 5 with 70 points
// against 90 (player 3), 70 (player 2) and 70 (player 8) the result is 2, so the place is third.
// The player's own row never counts.
int Store::CountAhead(const Board& board, Score score) {
  if (board.league) {
    return database.QueryInteger(
        "SELECT count(*) FROM scores INDEXED BY scoresByLeague WHERE kind = ?1 AND season = ?2 AND league = ?3 AND "
        "points >= ?4 AND (points > ?4 OR player < ?5)",
        {Kind(board), board.season, board.league, score.points, score.player});
  }
  return database.QueryInteger(
      "SELECT count(*) FROM scores WHERE kind = ?1 AND season = ?2 AND ?3 IN ('', country) AND points >= ?4 AND "
      "(points > ?4 OR player < ?5)",
      {Kind(board), board.season, board.country, score.points, score.player});
}

std::int64_t Store::OpenLeague(int season, std::int64_t first, std::int64_t last, int size) {
  // A default Board is of the Prize kind, so only those scores fill leagues.
  const std::int64_t kind = Kind({});
  const std::int64_t newest =
      database.QueryInteger("SELECT max(league) FROM scores WHERE kind = ? AND season = ? AND league BETWEEN ? AND ?",
                            {kind, season, first, last});
  // The max of no rows is NULL, which reads as 0, so leagues must be numbered from 1 or higher.
  if (newest == 0) return first;
  const std::int64_t members = database.QueryInteger(
      "SELECT count(*) FROM scores WHERE kind = ? AND season = ? AND league = ?", {kind, season, newest});
  // With a size of 50, league 7 is returned at 49 members and league 8 at 50. The last league is
  // returned even when full, so it can grow past the size.
  return members < size ? newest : std::min(newest + 1, last);
}

}  // namespace LocalServer
