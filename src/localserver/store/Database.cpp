/*
 * Runs SQL on one SQLite connection through statements that are prepared once and kept. The first
 * Change opens a transaction, and each Change sets a savepoint inside it, which Keep releases and
 * the destructor otherwise rolls back. Nothing kept is durable until Commit ends the transaction.
 * Run and QueryInteger go through Query, whose Rows resets the statement when it is destroyed.
 */
#include "localserver/store/Database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace LocalServer {
namespace {

constexpr int kBusyTimeoutMs = 5000;

}  // namespace

// Without the reset, the next Query of the same SQL could not bind its values, and a SELECT read
// only in part would stay open.
Database::Rows::~Rows() { sqlite3_reset(statement); }

bool Database::Rows::Next() {
  const int result = sqlite3_step(statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE) database.Fail();
  return result == SQLITE_ROW;
}

std::int64_t Database::Rows::Integer(int column) const { return sqlite3_column_int64(statement, column); }

std::string Database::Rows::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // A NULL column reads as an empty string. The length comes from SQLite, so zero bytes inside the
  // text survive.
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

Database::Change::Change(Database& database) : database(database) {
  if (!database.gathering) {
    // IMMEDIATE takes the write lock now, so a wait for another writer happens here and not at the
    // first change.
    database.Run("BEGIN IMMEDIATE");
    database.gathering = true;
  } else if (sqlite3_get_autocommit(database.handle)) {
    // SQLite gives a transaction up by itself when the disk is full. Commit has to report that, so none may begin.
    throw std::runtime_error(fmt::format("{}: the open transaction was lost", database.file.string()));
  }
  // Savepoints may share a name, and SQLite acts on the newest. Nested Changes must therefore end
  // in reverse order, as local variables do.
  database.Run("SAVEPOINT change");
}

Database::Change::~Change() {
  // ROLLBACK TO leaves the savepoint in place, so RELEASE has to remove it.
  if (!kept) sqlite3_exec(database.handle, "ROLLBACK TO change; RELEASE change", nullptr, nullptr, nullptr);
}

void Database::Change::Keep() {
  database.Run("RELEASE change");
  kept = true;
}

Database::Database(std::filesystem::path path, const char* schema, int version) : file(std::move(path)) {
  try {
    if (sqlite3_open(file.c_str(), &handle) != SQLITE_OK) Fail();
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    const bool isNew = QueryInteger("SELECT count(*) FROM sqlite_schema") == 0;
    if (!isNew && QueryInteger("PRAGMA user_version") != version) {
      throw std::runtime_error(fmt::format("{}: not a database of this server's version", file.string()));
    }
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY");
    // One transaction for tables and version, so a crash midway leaves an empty file that counts
    // as new next time.
    if (isNew) Execute(fmt::format("BEGIN; {}; PRAGMA user_version = {}; COMMIT", schema, version));
  } catch (...) {
    // The destructor does not run when a constructor throws.
    Close();
    throw;
  }
}

Database::~Database() { Close(); }

Database::Rows Database::Query(const char* sql, Values values) {
  sqlite3_stmt*& statement = statements[sql];
  if (!statement && sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
    Fail();
  }
  int index = 0;
  for (const auto& value : values) {
    const auto* text = std::get_if<std::string_view>(&value);
    // An empty view may hold a null pointer, which SQLite would store as NULL. SQLITE_TRANSIENT
    // makes SQLite copy the text, so it need not outlive this call.
    const int result = text ? sqlite3_bind_text64(statement, ++index, text->empty() ? "" : text->data(), text->size(),
                                                  SQLITE_TRANSIENT, SQLITE_UTF8)
                            : sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(value));
    if (result != SQLITE_OK) Fail();
  }
  return Rows(*this, statement);
}

std::int64_t Database::QueryInteger(const char* sql, Values values) {
  Rows rows = Query(sql, values);
  return rows.Next() ? rows.Integer(0) : 0;
}

int Database::Run(const char* sql, Values values) {
  Query(sql, values).Next();
  // Counts the latest INSERT, UPDATE or DELETE, so the result means nothing after other
  // statements.
  return sqlite3_changes(handle);
}

bool Database::Commit() {
  if (!std::exchange(gathering, false)) return true;
  try {
    Run("COMMIT");
    return true;
  } catch (const std::runtime_error& error) {
    spdlog::error("{}", error.what());
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
}

void Database::Execute(const std::string& sql) {
  if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

void Database::Close() {
  // SQLite refuses to close a connection that still has statements.
  for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
  sqlite3_close(handle);
}

void Database::Fail() const { throw std::runtime_error(fmt::format("{}: {}", file.string(), sqlite3_errmsg(handle))); }

}  // namespace LocalServer
