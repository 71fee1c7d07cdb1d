// The expressions of `$(...)`: arithmetic, comparisons, logic, choices, indexing and texts over the variables in
// scope.
#include "pack/Expression.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "pack/Diagnostics.h"

namespace Pack {

using Engine::Value;

// A dot counts, so Primary reads a whole path such as color.accent as one name and leaves the
// splitting to Lookup. The cast keeps a byte above 127 from reaching isalnum as a negative number,
// which is undefined.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// The first segment picks the map: the innermost one that has it wins, and the rest of the path is
// followed only from there. If an inner color has no accent, color.accent is unknown even when an
// outer color has one.
const Value* Lookup(std::string_view path, const std::vector<const Value*>& chain) {
    size_t dot = path.find('.');
    const Value* found = nullptr;
    for (const Value* variables : chain) {
        if ((found = variables->Find(path.substr(0, dot)))) {
            break;
        }
    }
    while (found && dot != std::string_view::npos) {
        path.remove_prefix(dot + 1);
        dot = path.find('.');
        const std::string_view part = path.substr(0, dot);
        if (found->IsArray()) {
            // SIZE_MAX marks a part that is no index, and it sticks once set: "12" goes 0, 1, 12,
            // while "1x" goes 0, 1, SIZE_MAX. No array is that long, so the lookup then ends in
            // null.
            size_t index = part.empty() ? SIZE_MAX : 0;
            for (const char c : part) {
                index = std::isdigit(static_cast<unsigned char>(c)) && index != SIZE_MAX ? index * 10 + (c - '0')
                                                                                         : SIZE_MAX;
            }
            found = index < found->Size() ? &found->At(index) : nullptr;
        } else {
            found = found->Find(part);
        }
    }
    return found;
}

namespace {

/// A recursive-descent parser that evaluates as it reads.
class Parser {
public:
    // Precedence comes from the order of the calls, from Ternary, the loosest, down to Primary.
    // Values are computed while reading, so both sides of a choice, of || and of && are evaluated,
    // and a fault in the unused side still fails the expression: true ? 1 : 1 / 0 throws. Only a
    // view and a reference are held, so the text and the chain must outlive the parser.
    Parser(std::string_view text, const std::vector<const Value*>& chain) : m_Text(text), m_Chain(chain) {}

    Value Parse() {
        Value result = Ternary();
        Skip();
        // Whatever is left after a full expression is a fault, so "1 2" fails at the 2 instead of
        // giving 1.
        if (m_At != m_Text.size()) {
            throw std::runtime_error("unexpected '" + std::string(m_Text.substr(m_At)) + "'");
        }
        return result;
    }

private:
    void Skip() {
        while (m_At < m_Text.size() && m_Text[m_At] == ' ') {
            ++m_At;
        }
    }
    bool Take(std::string_view token) {
        Skip();
        if (m_Text.substr(m_At, token.size()) == token) {
            m_At += token.size();
            return true;
        }
        return false;
    }
    bool Peek(std::string_view token) {
        Skip();
        return m_Text.substr(m_At, token.size()) == token;
    }

    Value Ternary() {
        Value condition = Or();
        if (!Take("?")) {
            return condition;
        }
        // The branches are read by Ternary itself, so choices chain to the right: a ? 1 : b ? 2 :
        // 3 reads as a ? 1 : (b ? 2 : 3).
        Value yes = Ternary();
        if (!Take(":")) {
            throw std::runtime_error("a '?' without its ':'");
        }
        Value no = Ternary();
        return IsTrue(condition) ? yes : no;
    }
    Value Or() {
        Value left = And();
        while (Take("||")) {
            Value right = And();
            left = IsTrue(left) || IsTrue(right);
        }
        return left;
    }
    Value And() {
        Value left = Equality();
        while (Take("&&")) {
            Value right = Equality();
            left = IsTrue(left) && IsTrue(right);
        }
        return left;
    }
    // Numbers compare as doubles, so 1 == 1.0 holds. If one side is a text, both are compared as
    // texts, so 5 == '5' holds too.
    static bool Same(const Value& a, const Value& b) {
        if (a.IsNumber() && b.IsNumber()) {
            return *a.ToDouble() == *b.ToDouble();
        }
        if (a.IsString() || b.IsString()) {
            return a.ToText() == b.ToText() && (a.IsString() == b.IsString() || !a.IsNil());
        }
        return a == b;
    }
    Value Equality() {
        Value left = Comparison();
        for (;;) {
            if (Take("==")) {
                left = Same(left, Comparison());
            } else if (Take("!=")) {
                left = !Same(left, Comparison());
            } else {
                return left;
            }
        }
    }
    // Two numbers compare by value, anything else as text, character by character: 10 < 9 is
    // false, but '10' < '9' is true because 1 sorts before 9.
    static int Compare(const Value& a, const Value& b) {
        if (a.IsNumber() && b.IsNumber()) {
            const double x = *a.ToDouble();
            const double y = *b.ToDouble();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        return a.ToText().compare(b.ToText());
    }
    Value Comparison() {
        Value left = Sum();
        for (;;) {
            // The two-character signs come first: if < were tried before <=, it would take the
            // first half and leave the = for Primary to refuse.
            if (Take("<=")) {
                left = Compare(left, Sum()) <= 0;
            } else if (Take(">=")) {
                left = Compare(left, Sum()) >= 0;
            } else if (Take("<")) {
                left = Compare(left, Sum()) < 0;
            } else if (Take(">")) {
                left = Compare(left, Sum()) > 0;
            } else {
                return left;
            }
        }
    }
    // A bool counts as 1 or 0. A text is refused even when it holds digits, so '5' * 2 is a fault.
    static Value Number(const Value& value) {
        if (value.IsNumber()) {
            return value;
        }
        if (value.IsBool()) {
            return *value.ToBool() ? 1 : 0;
        }
        throw std::runtime_error("'" + value.ToText() + "' is no number");
    }
    static Value Arithmetic(char op, const Value& a, const Value& b) {
        // One text is enough to make + join, and Sum works from the left: 1 + 2 + 'px' gives 3px,
        // while 'a' + 1 + 2 gives a12.
        if (op == '+' && (a.IsString() || b.IsString())) {
            return a.ToText() + b.ToText();
        }
        const Value x = Number(a);
        const Value y = Number(b);
        if (x.IsInteger() && y.IsInteger()) {
            const int64_t p = *x.ToInt();
            const int64_t q = *y.ToInt();
            switch (op) {
                case '+': return p + q;
                case '-': return p - q;
                case '*': return p * q;
                case '/':
                    if (q == 0) throw std::runtime_error("division by zero");
                    // Two integers give an integer only when the division leaves no remainder: 6 /
                    // 3 is 2, but 7 / 2 is 3.5.
                    if (p % q == 0) return p / q;
                    return static_cast<double>(p) / static_cast<double>(q);
                case '%':
                    if (q == 0) throw std::runtime_error("division by zero");
                    return p % q;
                default: break;
            }
        }
        const double p = *x.ToDouble();
        const double q = *y.ToDouble();
        switch (op) {
            case '+': return p + q;
            case '-': return p - q;
            case '*': return p * q;
            case '/': return p / q;
            default: return std::fmod(p, q);
        }
    }
    Value Sum() {
        Value left = Product();
        for (;;) {
            if (Take("+")) {
                left = Arithmetic('+', left, Product());
            } else if (Peek("-")) {
                ++m_At;
                left = Arithmetic('-', left, Product());
            } else {
                return left;
            }
        }
    }
    Value Product() {
        Value left = Unary();
        for (;;) {
            if (Take("*")) {
                left = Arithmetic('*', left, Unary());
            } else if (Take("/")) {
                left = Arithmetic('/', left, Unary());
            } else if (Take("%")) {
                left = Arithmetic('%', left, Unary());
            } else {
                return left;
            }
        }
    }
    Value Unary() {
        if (Take("!")) {
            return !IsTrue(Unary());
        }
        // Negation is 0 - x and follows the rules of Number: -true is -1, and a negated text is a
        // fault. Postfix binds tighter, so -a[0] negates the element.
        if (Take("-")) {
            return Arithmetic('-', 0, Unary());
        }
        return Postfix();
    }
    Value Postfix() {
        Value value = Primary();
        while (Take("[")) {
            const Value index = Ternary();
            if (!Take("]")) {
                throw std::runtime_error("a '[' without its ']'");
            }
            if (value.IsArray() && index.ToInt()) {
                value = Value(value.At(static_cast<size_t>(*index.ToInt())));
            } else if (value.IsMap()) {
                value = Value(value[index.ToText()]);
            } else {
                throw std::runtime_error("'" + value.ToText() + "' cannot be indexed");
            }
        }
        return value;
    }
    Value Primary() {
        Skip();
        if (m_At >= m_Text.size()) {
            throw std::runtime_error("the expression ends too soon");
        }
        const char c = m_Text[m_At];
        if (c == '(') {
            ++m_At;
            Value inner = Ternary();
            if (!Take(")")) {
                throw std::runtime_error("a '(' without its ')'");
            }
            return inner;
        }
        // There is no escape: the next quote ends the text, so a text cannot hold one.
        // ExpressionEnd pairs quotes the same way.
        if (c == '\'') {
            const size_t end = m_Text.find('\'', m_At + 1);
            if (end == std::string_view::npos) {
                throw std::runtime_error("a text without its closing quote");
            }
            Value text = std::string(m_Text.substr(m_At + 1, end - m_At - 1));
            m_At = end + 1;
            return text;
        }
        // Digits are tried before names, so a name cannot start with one. A dot makes the number a
        // real: 2 is an integer, 2.0 is not. An integer too large for stoll throws and becomes a
        // fault in EvaluateIn.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t end = m_At;
            bool isReal = false;
            while (end < m_Text.size() &&
                   (std::isdigit(static_cast<unsigned char>(m_Text[end])) || m_Text[end] == '.')) {
                isReal |= m_Text[end++] == '.';
            }
            const std::string number(m_Text.substr(m_At, end - m_At));
            m_At = end;
            return isReal ? Value(std::stod(number)) : Value(static_cast<int64_t>(std::stoll(number)));
        }
        if (c == '$' || IsNameChar(c)) {
            m_At += c == '$';
            size_t end = m_At;
            while (end < m_Text.size() && IsNameChar(m_Text[end])) {
                ++end;
            }
            const std::string_view name = m_Text.substr(m_At, end - m_At);
            m_At = end;
            // The words true, false and null are taken before Lookup, so a variable with such a
            // name cannot be reached.
            if (name == "true" || name == "false") {
                return name == "true";
            }
            if (name == "null") {
                return nullptr;
            }
            const Value* found = Lookup(name, m_Chain);
            if (!found) {
                throw std::runtime_error("unknown variable '" + std::string(name) + "'");
            }
            return *found;
        }
        throw std::runtime_error("unexpected '" + std::string(1, c) + "'");
    }

    std::string_view m_Text;
    size_t m_At = 0;
    const std::vector<const Value*>& m_Chain;
};

}  // namespace

std::optional<Value> EvaluateIn(std::string_view expression, const std::vector<const Value*>& chain,
                                const Value& where) {
    // A final "|N" pads the result to N digits.
    int padding = 0;
    // The bar means padding only when nothing but digits and spaces follows it and no other bar
    // stands right before it, so the end of a || 0 stays a logical or.
    const size_t bar = expression.rfind('|');
    if (bar != std::string_view::npos && bar > 0 && expression[bar - 1] != '|' && bar + 1 < expression.size() &&
        std::ranges::all_of(expression.substr(bar + 1), [](char c) { return std::isdigit(c) || c == ' '; })) {
        padding = std::stoi(std::string(expression.substr(bar + 1)));
        expression = expression.substr(0, bar);
    }
    try {
        Value result = Parser(expression, chain).Parse();
        if (padding > 0) {
            std::string text = result.ToText();
            // The sign is set aside and not counted: with |3, 7 becomes 007, -7 becomes -007 and
            // 1234 stays as it is. The padded result is a text, no longer a number.
            const bool negative = !text.empty() && text[0] == '-';
            std::string digits = negative ? text.substr(1) : text;
            if (digits.size() < static_cast<size_t>(padding)) {
                digits.insert(0, padding - digits.size(), '0');
            }
            result = (negative ? "-" : "") + digits;
        }
        // The result takes the origin of the place that uses the expression, so later faults are
        // reported there and not where a variable was defined.
        result.SetOrigin(where.Origin());
        return result;
    } catch (const std::exception& fault) {
        Diagnostics::Error(where, "in $(" + std::string(expression) + "): " + fault.what());
        return std::nullopt;
    }
}

// `open` must be the index of the ( itself, which brings the depth to 1. In $((1+2)*3)px with
// `open` at 1, the depth goes 1, 2, 1, 0 and the result is 10, the index of the p. Brackets inside
// quotes do not count, so $(')') ends at its last one.
size_t ExpressionEnd(std::string_view text, size_t open) {
    int depth = 0;
    bool isQuoted = false;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '\'') {
            isQuoted = !isQuoted;
        } else if (!isQuoted && text[i] == '(') {
            ++depth;
        } else if (!isQuoted && text[i] == ')' && --depth == 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// A text is judged by its length and not by what it says, so '0' and 'false' are true.
bool IsTrue(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Nil: return false;
        case Value::Kind::Bool: return *value.ToBool();
        case Value::Kind::String:
        case Value::Kind::Bytes: return !value.Text().empty();
        case Value::Kind::Array:
        case Value::Kind::Map: return value.Size() > 0;
        default: return *value.ToDouble() != 0;
    }
}

}  // namespace Pack
