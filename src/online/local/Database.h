#pragma once

#include <cstdint>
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
    // Opens or creates the file and runs the schema, which may hold several statements.
    Database(const std::string& path, const char* schema);

    template <typename... Values>
    Statement Select(const char* sql, const Values&... values)
    {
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
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace Online
