#include "online/local/Database.h"

#include "base/Error.h"

#include <sqlite3.h>

namespace Online {

using namespace Base;

namespace {

// How long a statement waits for another install's write. Those take milliseconds.
constexpr int BusyMilliseconds = 1000;

void Check(sqlite3* connection, int code)
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        Fail("backend database: {}", sqlite3_errmsg(connection));
}

} // namespace

Statement::Statement(sqlite3* connection, const char* sql)
    : m_connection(connection), m_statement(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* statement = nullptr;
    Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    m_statement.reset(statement);
}

bool Statement::Step()
{
    const int code = sqlite3_step(m_statement.get());
    Check(m_connection, code);
    return code == SQLITE_ROW;
}

int64_t Statement::Integer(int column) const
{
    return sqlite3_column_int64(m_statement.get(), column);
}

double Statement::Real(int column) const
{
    return sqlite3_column_double(m_statement.get(), column);
}

std::string Statement::Text(int column) const
{
    const std::vector<uint8_t> bytes = Blob(column);
    return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> Statement::Blob(int column) const
{
    const auto* first = static_cast<const uint8_t*>(sqlite3_column_blob(m_statement.get(), column));
    return {first, first + sqlite3_column_bytes(m_statement.get(), column)};
}

void Statement::Bind(int index, int64_t value)
{
    Check(m_connection, sqlite3_bind_int64(m_statement.get(), index, value));
}

void Statement::Bind(int index, double value)
{
    Check(m_connection, sqlite3_bind_double(m_statement.get(), index, value));
}

void Statement::Bind(int index, const std::string& value)
{
    Check(m_connection,
          sqlite3_bind_text64(m_statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Bind(int index, std::span<const uint8_t> value)
{
    Check(m_connection, sqlite3_bind_blob64(m_statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT));
}

Database::Database(const std::string& path, const char* schema) : m_connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(path.c_str(), &connection);
    m_connection.reset(connection);
    Check(connection, code);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    Check(connection, sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
}

} // namespace Online
