#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

// Small conveniences over SQLiteCpp for the state's .cpp files. Values are always bound, never spliced into the SQL.
namespace Korvex::Server::Sql {

/// Runs one statement with its values bound in order, and returns how many rows it changed.
template <class... Values>
int Execute(SQLite::Database& database, const char* sql, const Values&... values) {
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

}  // namespace Korvex::Server::Sql
