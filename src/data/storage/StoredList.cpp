/*
 * Writes and reads a record field by field as a map; both directions take their keys from the same
 * function, which keeps them in step.
 */
#include "src/data/storage/StoredList.h"

namespace Korvex {

namespace {

std::string StoredKey(const Engine::FieldRef& field) {
    // The two kinds of a substitution carry the record's name.
    const std::string& name = field.info->name;
    // "Type" becomes "m_OrderChangeType", while a field called "Id" would become "m_Id".
    return (name == "Type" || name == "BaseType" ? "m_OrderChange" : "m_") + name;
}

}  // namespace

Engine::Value WriteStoredRecord(const Engine::Instance& record, Engine::WriteContext& context) {
    Engine::Value value = Engine::Value::Map();
    for (const Engine::FieldRef& field : record.Fields()) {
        value.Append(StoredKey(field), field.Write(context));
    }
    return value;
}

void ReadStoredRecord(const Engine::Value& value, const Engine::Instance& record, Engine::ReadContext& context) {
    for (const Engine::FieldRef& field : record.Fields()) {
        // A key absent from the map leaves the field with the value it already had.
        if (const Engine::Value* stored = value.Find(StoredKey(field))) {
            field.Read(*stored, context);
        }
    }
}

}  // namespace Korvex
