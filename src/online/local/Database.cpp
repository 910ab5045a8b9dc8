/*
 * Wraps SQLite so that connections and statements close themselves and failed calls end in Fail
 * with a readable message. A Database checks its files, opens the connection, sets its time limits
 * and applies the schema, in that order. A Statement is then prepared on the connection, bound,
 * stepped, and read column by column while Step returns true.
 */
#include "online/local/Database.h"

#include "base/Error.h"

#include <sqlite3.h>
#include <sys/stat.h>

namespace Online {

using namespace Base;

namespace {

// How long a statement waits for another install's write. Those take milliseconds.
constexpr int BusyMilliseconds = 1000;
// How often a running statement asks whether it is overdue, in virtual machine steps: well below a millisecond.
constexpr int StepsBetweenChecks = 4096;
// The files that SQLite opens besides the database. A FIFO in their place would block its open for good.
constexpr const char* CompanionSuffixes[] = {"", "-journal", "-wal", "-shm"};

void Check(sqlite3* connection, int code)
{
    // An interrupt comes from the progress handler, so it gets a message that names the time
    // limit. Row and done are ordinary results of a step, not errors.
    if (code == SQLITE_INTERRUPT)
        Fail("backend database: a statement took longer than the time limit and was stopped");
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        Fail("backend database: {}", sqlite3_errmsg(connection));
}

} // namespace

Statement::Statement(sqlite3* connection, const char* sql)
    : m_connection(connection), m_statement(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* statement = nullptr;
    // A failed prepare leaves the pointer null, so nothing is lost when Check fails before the
    // statement has an owner.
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
    // Goes through the byte count, so text with zero bytes inside is kept whole.
    const std::vector<uint8_t> bytes = Blob(column);
    return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> Statement::Blob(int column) const
{
    // SQLite owns these bytes and may drop them at the next step, so they are copied. For NULL or
    // an empty blob it gives a null pointer and a size of 0, which makes an empty vector.
    const auto* first = static_cast<const uint8_t*>(sqlite3_column_blob(m_statement.get(), column));
    return {first, first + sqlite3_column_bytes(m_statement.get(), column)};
}

// Parameter indexes start at 1, while the columns of the readers above start at 0.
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
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's value need not live until
    // the step.
    Check(m_connection,
          sqlite3_bind_text64(m_statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Bind(int index, std::span<const uint8_t> value)
{
    Check(m_connection, sqlite3_bind_blob64(m_statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT));
}

Database::Database(const std::string& path, const char* schema, Overdue overdue)
    : m_path(path),
      m_overdue(overdue ? std::make_unique<Overdue>(std::move(overdue)) : nullptr),
      m_connection(nullptr, sqlite3_close)
{
    RefuseSpecialFiles();
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(path.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Taking ownership before the
    // check gets it closed, and the check still needs it for the error text.
    m_connection.reset(connection);
    Check(connection, code);
    // Set before the schema runs, so that the schema also waits for another install's write.
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    // A true answer from the callback becomes 1, which makes SQLite stop the running statement
    // with SQLITE_INTERRUPT.
    if (m_overdue)
        sqlite3_progress_handler(
            connection, StepsBetweenChecks, [](void* overdue) { return int{(*static_cast<Overdue*>(overdue))()}; },
            m_overdue.get());
    Check(connection, sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
}

void Database::RefuseSpecialFiles() const
{
    for (const char* suffix : CompanionSuffixes) {
        const std::string file = m_path + suffix;
        struct stat status {};
        // A missing file passes, since SQLite creates what it needs. The empty suffix covers the
        // database file itself.
        if (stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            Fail("backend database: {} is not a regular file", file);
    }
}

} // namespace Online
