// What the server keeps: a JSON document per player, and beside it whatever is looked up across players.
// Secrets come in as they are and are stored only as hashes. Every operation belongs inside a Database::Change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/store/Database.h"

namespace LocalServer {

using PlayerId = std::int64_t;  // from 1

// A season's table, or the part of it that belongs to one league or one country.
struct Board {
  enum class Kind { Prize, Championship };
  Kind kind = Kind::Prize;
  int season = 0;
  std::int64_t league = 0;  // 0 for every league
  std::string country;      // empty for every country
};

struct Score {
  PlayerId player = 0;
  std::int64_t points = 0;  // more is better; between equals the older account leads
};

class Store {
 public:
  explicit Store(const std::filesystem::path& file);

  Database& Data() { return database; }

  // Players
  PlayerId AddPlayer(std::string_view nick, std::string_view document);
  std::string Document(PlayerId player);
  std::string Excerpt(PlayerId player, std::string_view members);  // those of the document that a JSON array names
  void SaveDocument(PlayerId player, std::string_view document);
  void Rename(PlayerId player, std::string_view nick);
  std::optional<PlayerId> FindNick(std::string_view nick);  // whatever the case of its ASCII letters

  // Keys. A player has one user key, a secret for each device and one session.
  std::string UserKey(PlayerId player);
  std::string IssueSecret(PlayerId player);
  std::optional<PlayerId> FindCredentials(std::string_view userKey, std::string_view secret);
  std::string OpenSession(PlayerId player);
  std::optional<PlayerId> FindSession(std::string_view key);

  // Sign-ins and receipts. A sign-in leads to one account: tying it to a player takes it from any other. False when
  // the player is tied to a sign-in of that provider already, or the receipt is there already.
  bool AddLink(std::string_view provider, std::string_view token, PlayerId player);
  std::optional<PlayerId> FindLink(std::string_view provider, std::string_view token);
  bool AddReceipt(std::string_view transaction, std::string_view product, PlayerId player);

  // Rankings
  void SaveScore(const Board& board, Score score);  // the board names the player's league and country
  std::vector<Score> Top(const Board& board, int limit);
  int CountAhead(const Board& board, Score score);
  // The first league from `first` up to `last` with fewer than `size` players.
  std::int64_t OpenLeague(int season, std::int64_t first, std::int64_t last, int size);

 private:
  Database database;
};

}  // namespace LocalServer
