#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

// Small conveniences over SQLiteCpp for the state's .cpp files. Values are always bound, never spliced into the SQL.
namespace Korvex::Server::Sql {

/// While one lives on a thread, `Execute` on its database prepares each statement once and runs it again from there:
/// for a long run of calls of the same few statements, such as the seeding of the computer-run users. Its statements
/// are finalised when it ends, before the database can close.
class KeptStatements {
public:
    explicit KeptStatements(SQLite::Database& database) : m_Database(database), m_Outer(s_Current) { s_Current = this; }
    KeptStatements(const KeptStatements&) = delete;
    KeptStatements& operator=(const KeptStatements&) = delete;
    ~KeptStatements() { s_Current = m_Outer; }

    /// The statement kept for this SQL on this database, ready to be bound; null when none keeps its statements.
    static SQLite::Statement* Find(SQLite::Database& database, const char* sql) {
        for (KeptStatements* kept = s_Current; kept; kept = kept->m_Outer) {
            if (&kept->m_Database == &database) {
                std::unique_ptr<SQLite::Statement>& statement = kept->m_Statements[sql];
                if (!statement) {
                    statement = std::make_unique<SQLite::Statement>(database, sql);
                } else {
                    statement->tryReset();
                }
                return statement.get();
            }
        }
        return nullptr;
    }

private:
    SQLite::Database& m_Database;
    KeptStatements* m_Outer;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> m_Statements;
    static inline thread_local KeptStatements* s_Current = nullptr;
};

/// Runs one statement with its values bound in order, and returns how many rows it changed.
template <class... Values>
int Execute(SQLite::Database& database, const char* sql, const Values&... values) {
    if (SQLite::Statement* kept = KeptStatements::Find(database, sql)) {
        if constexpr (sizeof...(Values) > 0) {
            SQLite::bind(*kept, values...);
        }
        return kept->exec();
    }
    SQLite::Statement statement(database, sql);
    if constexpr (sizeof...(Values) > 0) {
        SQLite::bind(statement, values...);
    }
    return statement.exec();
}

/// A prepared query with its values bound; step through it with executeStep().
template <class... Values>
SQLite::Statement Query(SQLite::Database& database, const char* sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    if constexpr (sizeof...(Values) > 0) {
        SQLite::bind(statement, values...);
    }
    return statement;
}

/// The first row of a query with its values bound, as `read` makes it of the statement, or nothing when there is none.
/// While a `KeptStatements` lives, the query is prepared once, and reset after each call so that it leaves no read
/// open.
template <class Read, class... Values>
std::optional<std::invoke_result_t<Read, SQLite::Statement&>> First(SQLite::Database& database, const char* sql,
                                                                    Read read, const Values&... values) {
    SQLite::Statement* const kept = KeptStatements::Find(database, sql);
    std::optional<SQLite::Statement> own;
    SQLite::Statement& statement = kept ? *kept : own.emplace(database, sql);
    if constexpr (sizeof...(Values) > 0) {
        SQLite::bind(statement, values...);
    }
    std::optional<std::invoke_result_t<Read, SQLite::Statement&>> row;
    if (statement.executeStep()) {
        row.emplace(read(statement));
    }
    if (kept) {
        kept->tryReset();
    }
    return row;
}

}  // namespace Korvex::Server::Sql
