/*
 * Opens the SQLite database, brings its schema and name keys up to date, and runs SQL for the rest
 * of the server. The templates in the header all end in query(), which binds the values, steps
 * through the statement and returns the rows as JSON. Statements are kept by their SQL text and
 * reused, so values belong in bindings and not in the text.
 */
#include "server/storage/database.h"

#include "wire/crypto.h"
#include "wire/fold.h"
#include "wire/namekey.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace fs = std::filesystem;
using wire::Json;

namespace server {

namespace {

struct Migration {
    const char *name;
    const char *sql;
};

// Applied in this order and remembered by name. A renamed entry would count as new and run again.
constexpr Migration migrations[] = {
#include "migrations.inc"
};

// How long a statement waits for another connection's lock before it fails.
constexpr int busyTimeoutMs = 5000;

// SQLite types each value and not the column, so one column may give different JSON types from row
// to row.
Json toJson(const SQLite::Column &column)
{
    if (column.isInteger())
        return column.getInt64();
    if (column.isFloat())
        return column.getDouble();
    return column.isNull() ? Json() : Json(column.getString());
}

/// name_key(text) and caseless_key(text): the forms in which names that look alike are equal.
template <std::string (*key)(std::string_view)>
void keyOf(sqlite3_context *context, int, sqlite3_value **arguments)
{
    // The text is fetched before its length, because sqlite3_value_text may convert the value and
    // so change the byte count.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(arguments[0]));
    if (!text)
        return sqlite3_result_null(context);
    const std::string made = key({text, std::size_t(sqlite3_value_bytes(arguments[0]))});
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as `made` is gone when this returns.
    sqlite3_result_text(context, made.data(), int(made.size()), SQLITE_TRANSIENT);
}

std::string databasePath(const fs::path &directory)
{
    // True only when a directory was created, so the permissions of an existing one are left
    // alone.
    if (fs::create_directories(directory))
        fs::permissions(directory, fs::perms::owner_all);
    return directory / "velqora.db";
}

} // namespace

Database::Database(const fs::path &dataDirectory)
    : m_connection(std::make_unique<SQLite::Database>(
          databasePath(dataDirectory), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs))
{
    // A commit reaches the system before it returns, which is what outlives a killed process.
    m_connection->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    // Both functions must be registered before keyNames(), whose updates call them. They take one
    // argument and are declared deterministic.
    m_connection->createFunction("name_key", 1, true, nullptr, keyOf<wire::nameKey>);
    m_connection->createFunction("caseless_key", 1, true, nullptr, keyOf<wire::caselessNameKey>);
    migrate();
    keyNames();
}

Database::~Database() = default;

// Not to be nested: SQLite refuses a BEGIN inside a transaction. That statement stands outside the
// try, since there is nothing to roll back when it fails.
void Database::transaction(const std::function<void()> &work)
{
    // Immediate, because an operator's command may be writing from another process.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // tryExec reports failure without throwing, so the caller still gets the first exception.
        m_connection->tryExec("ROLLBACK");
        throw;
    }
}

// The insert is ignored once the name has a value, so the value read back is the stored one and
// not necessarily the one just made. 32 random bytes become 64 hex digits.
std::string Database::secret(const std::string &name)
{
    run("INSERT OR IGNORE INTO secrets VALUES (?, ?)", name, wire::toHex(wire::randomBytes(32)));
    return wire::toText(value("SELECT value FROM secrets WHERE name = ?", name));
}

Json Database::query(const char *sql, std::initializer_list<Value> values)
{
    auto found = m_statements.find(std::string_view(sql));
    if (found == m_statements.end())
        found = m_statements.emplace(sql, std::make_unique<SQLite::Statement>(*m_connection, sql)).first;
    SQLite::Statement &statement = *found->second;

    // A statement that failed last time would report that error again from reset(); tryReset()
    // does not throw it.
    statement.tryReset();
    statement.clearBindings();
    // SQLite numbers parameters from 1. An empty optional binds nothing and stays NULL, because
    // the bindings were cleared.
    for (int index = 1; const Value &value : values) {
        if (const auto *text = std::get_if<std::string_view>(&value.held))
            statement.bind(index, std::string(*text));
        else if (const auto *whole = std::get_if<std::int64_t>(&value.held))
            statement.bind(index, *whole);
        else if (const auto *real = std::get_if<double>(&value.held))
            statement.bind(index, *real);
        ++index;
    }

    Json result = Json::array();
    // Steps to the end even when the caller wants one row, so a write is complete before changes()
    // or lastId() is read.
    while (statement.executeStep()) {
        Json &row = result.emplace_back(Json::object());
        for (int column = 0; column < statement.getColumnCount(); ++column)
            row[statement.getColumnName(column)] = toJson(statement.getColumn(column));
    }
    return result;
}

// SQLite counts only INSERT, UPDATE and DELETE here; after another statement the number is still
// that of an earlier one.
int Database::changes() const
{
    return m_connection->getChanges();
}

int Database::lastId() const
{
    return int(m_connection->getLastInsertRowid());
}

void Database::migrate()
{
    transaction([this] {
        run("CREATE TABLE IF NOT EXISTS migrations (name TEXT PRIMARY KEY)");
        for (const Migration &migration : migrations) {
            // One changed row means that the name is new. The script goes through exec because it
            // may hold several statements, while query() prepares one. All migrations share the
            // transaction, so a failure undoes the whole batch along with its names.
            if (run("INSERT OR IGNORE INTO migrations VALUES (?)", migration.name) > 0)
                m_connection->exec(migration.sql);
        }
    });
}

void Database::keyNames()
{
    // A key follows the Unicode data of the ICU that made it, so a key kept from other data may free a name
    // that looks like a held one.
    const std::string version = wire::foldVersion();
    transaction([&] {
        const std::string stored = wire::toText(value("SELECT version FROM name_key_versions"));
        // Leaves only the lambda; the transaction then commits with nothing changed.
        if (stored == version)
            return;
        run("UPDATE profiles SET name_key = name_key(name), caseless_key = caseless_key(name)");
        run("UPDATE clans SET name_key = name_key(name), caseless_key = caseless_key(name)");
        // Emptied first, so that the table holds just the current version.
        run("DELETE FROM name_key_versions");
        run("INSERT INTO name_key_versions VALUES (?)", version);
        spdlog::info("Names are keyed anew with the Unicode data of ICU {}, where they were keyed with {}",
                     version, stored.empty() ? "an older fold" : stored);
    });
}

} // namespace server
