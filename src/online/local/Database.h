#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Online {

// One SQL statement with its values bound. It must not outlive its database. Failures throw.
class Statement {
public:
    // Runs up to the next row; false when there is none.
    bool Step();

    int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    std::vector<uint8_t> Blob(int column) const;

private:
    friend class Database;

    Statement(sqlite3* connection, const char* sql);
    void Bind(int index, int32_t value) { Bind(index, int64_t{value}); }
    void Bind(int index, int64_t value);
    void Bind(int index, double value);
    void Bind(int index, const std::string& value);
    void Bind(int index, std::span<const uint8_t> value);

    sqlite3* m_connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
};

// A connection to an SQLite file that other processes may have open too. Every statement is its own transaction.
class Database {
public:
    // Asked every few thousand steps of a running statement; true stops it, and it throws.
    using Overdue = std::function<bool()>;

    // Opens or creates the file and runs the schema, which may hold several statements. Here and before each
    // statement, refuses, naming it, a file of the database or of its journal that is not a regular file, since opening
    // one could wait for good.
    Database(const std::string& path, const char* schema, Overdue overdue = {});

    template <typename... Values>
    Statement Select(const char* sql, const Values&... values)
    {
        RefuseSpecialFiles();
        Statement statement(m_connection.get(), sql);
        [[maybe_unused]] int index = 0;
        (statement.Bind(++index, values), ...);
        return statement;
    }

    template <typename... Values>
    void Execute(const char* sql, const Values&... values)
    {
        Select(sql, values...).Step();
    }

private:
    void RefuseSpecialFiles() const;

    std::string m_path;
    std::unique_ptr<Overdue> m_overdue; // where the connection finds it
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace Online
