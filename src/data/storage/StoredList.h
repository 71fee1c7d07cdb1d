#pragma once

#include <vector>

#include "engine/reflect/Codec.h"

namespace Korvex {

/// A list of score-book records inside the resume record. They are stored as objects whose keys begin with "m_",
/// whatever form they have on the wire.
template <class Record>
struct StoredList : std::vector<Record> {
    StoredList() = default;
    StoredList(std::vector<Record> records) : std::vector<Record>(std::move(records)) {}
};

Engine::Value WriteStoredRecord(const Engine::Instance& record, Engine::WriteContext& context);
void ReadStoredRecord(const Engine::Value& value, const Engine::Instance& record, Engine::ReadContext& context);

}  // namespace Korvex

template <class Record>
struct Engine::Codec<Korvex::StoredList<Record>> {
    static Value Write(const Korvex::StoredList<Record>& records, WriteContext& context) {
        Value list = Value::Array();
        for (Record record : records) {
            list.Push(Korvex::WriteStoredRecord({&record, &Record::StaticClass()}, context));
        }
        return list;
    }

    static void Read(const Value& value, Korvex::StoredList<Record>& records, ReadContext& context) {
        records.clear();
        for (const Value& item : value.Items()) {
            Korvex::ReadStoredRecord(item, {&records.emplace_back(), &Record::StaticClass()}, context);
        }
    }
};
