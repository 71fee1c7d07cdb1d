#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Callback.h"
#include "engine/reflect/Value.h"

namespace Engine {

class Asset;

/// How fields and values are spelt in a `Value`.
enum class Style {
    /// Keys are the fields' names and enumerations are numbers. For local records.
    Declared,
    /// The same with the first letter of each key lowered. For the network.
    Wire,
    /// For scenes, templates and assets: `m_Label` may be written `label`, enumerations go by name, long lists of
    /// numbers are packed, and an unknown key is a failure.
    Content,
};

/// Which object a reference may name.
struct ObjectFilter {
    Callback<bool(Referable&)> accepts;
    /// What was wanted, for the message when nothing is accepted.
    std::string description;
};

/// Steers the reading of a `Value` into C++ objects. What cannot be read is reported to `Fail` and keeps its
/// default, and reading goes on.
class ReadContext {
public:
    explicit ReadContext(Style style = Style::Declared) : m_Style(style) {}
    virtual ~ReadContext() = default;

    Style GetStyle() const { return m_Style; }
    int FailureCount() const { return m_FailureCount; }

    /// Counts a failure and reports it, naming the class and field being read.
    void Fail(const Value& where, std::string_view message);

    /// The scene object or component that a reference names, or null after a call to `Fail`.
    virtual Referable* FindObject(const Value& reference, const ObjectFilter& filter);
    /// The asset of that name, or null after a call to `Fail`. `type` is the class that the field holds.
    virtual std::shared_ptr<Asset> FindAsset(const Value& name, const std::type_info& type);

    /// The class and field being read.
    struct Place {
        std::string_view className;
        std::string_view fieldName;
    } place;

protected:
    /// Logs an error, unless overridden.
    virtual void Report(const Value& where, const std::string& message);

private:
    Style m_Style;
    int m_FailureCount = 0;
};

/// Steers the writing of C++ objects to a `Value`.
class WriteContext {
public:
    explicit WriteContext(Style style = Style::Declared) : m_Style(style) {}
    virtual ~WriteContext() = default;

    Style GetStyle() const { return m_Style; }

    /// A reference that `ReadContext::FindObject` resolves. Nil, unless overridden.
    virtual Value NameObject(Referable& object);
    /// A name that `ReadContext::FindAsset` resolves. The asset's own name, unless overridden.
    virtual Value NameAsset(const Asset& asset);

private:
    Style m_Style;
};

/// Pairs the objects of a tree that is being cloned with their copies.
class CloneMap {
public:
    virtual ~CloneMap() = default;
    /// The copy of `original`, or null when it lies outside the tree.
    virtual Referable* CopyOf(LifeToken original) const = 0;
};

}  // namespace Engine
