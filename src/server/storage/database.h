#pragma once

#include "wire/json.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <variant>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace server {

/// The one SQLite database. SQL is always a literal with "?" for each value, prepared once.
/// A row comes back as a JSON object keyed by column name, so `AS` aliases can shape a reply.
class Database
{
public:
    /// Opens or creates the database in that directory, and brings its schema up to date.
    explicit Database(const std::filesystem::path &dataDirectory);
    ~Database();

    /// The number of rows that it changed.
    template <typename... Values>
    int run(const char *sql, const Values &...values)
    {
        rows(sql, values...);
        return changes();
    }

    /// The new row's id.
    template <typename... Values>
    int insert(const char *sql, const Values &...values)
    {
        rows(sql, values...);
        return lastId();
    }

    /// An array, empty when nothing matches.
    template <typename... Values>
    wire::Json rows(const char *sql, const Values &...values)
    {
        return query(sql, {Value(values)...});
    }

    /// The first row, or null.
    template <typename... Values>
    wire::Json row(const char *sql, const Values &...values)
    {
        wire::Json all = rows(sql, values...);
        return all.empty() ? wire::Json() : std::move(all.front());
    }

    /// The first column of the first row, or null.
    template <typename... Values>
    wire::Json value(const char *sql, const Values &...values)
    {
        wire::Json first = row(sql, values...);
        return first.is_null() ? first : std::move(first.front());
    }

    template <typename... Values>
    bool exists(const char *sql, const Values &...values)
    {
        return !rows(sql, values...).empty();
    }

    /// Commits what `work` did, or undoes it if it throws.
    void transaction(const std::function<void()> &work);

    /// A random secret that is made on first use and then kept.
    std::string secret(const std::string &name);

private:
    struct Value {
        Value(std::nullopt_t) {}
        Value(std::integral auto number) : held(std::int64_t(number)) {}
        Value(double number) : held(number) {}
        Value(const char *text) : held(std::string_view(text)) {}
        Value(std::string_view text) : held(text) {}
        Value(const std::string &text) : held(std::string_view(text)) {}
        template <typename T>
        Value(const std::optional<T> &value) : Value(value ? Value(*value) : Value(std::nullopt))
        {
        }

        std::variant<std::monostate, std::int64_t, double, std::string_view> held;
    };

    wire::Json query(const char *sql, std::initializer_list<Value> values);
    int changes() const;
    int lastId() const;
    void migrate();
    void keyNames();

    std::unique_ptr<SQLite::Database> m_connection;
    std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> m_statements;
};

} // namespace server
