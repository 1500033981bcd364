// One SQLite file, with prepared statements and group commit: changes gather in an open transaction, each under a
// savepoint of its own, and one Commit puts them all on disk. Failures throw std::runtime_error. One thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace LocalServer {

class Database {
 public:
  using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

  // The rows of a running statement. The statement cannot run again while they live.
  class Rows {
   public:
    Rows(const Rows&) = delete;
    ~Rows();
    bool Next();
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

   private:
    friend Database;
    Rows(Database& database, sqlite3_stmt* statement) : database(database), statement(statement) {}
    Database& database;
    sqlite3_stmt* statement;
  };

  // Undoes everything done since it was made, unless Keep is called.
  class Change {
   public:
    explicit Change(Database& database);
    Change(const Change&) = delete;
    ~Change();
    void Keep();

   private:
    Database& database;
    bool kept = false;
  };

  // Runs `schema` on a new file. A file of another version, or of another program, is refused and left as it is.
  Database(std::filesystem::path file, const char* schema, int version);
  Database(const Database&) = delete;
  ~Database();

  // `sql` is a string literal: statements are cached by its address.
  Rows Query(const char* sql, Values values = {});
  std::int64_t QueryInteger(const char* sql, Values values = {});  // of the first row; 0 when there is none
  int Run(const char* sql, Values values = {});                    // returns the number of rows changed

  // Puts every kept change on disk. False when they are all lost instead.
  bool Commit();

 private:
  void Execute(const std::string& sql);
  void Close();
  [[noreturn]] void Fail() const;

  std::filesystem::path file;
  sqlite3* handle = nullptr;
  std::unordered_map<const char*, sqlite3_stmt*> statements;
  bool gathering = false;
};

}  // namespace LocalServer
