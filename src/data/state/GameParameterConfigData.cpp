/*
 * Loads up to five numbers into a configuration row and evaluates text formulas that refer to
 * them. CalcString cuts the formula into tokens with PersePhrase and folds them from left to right
 * with Apply, while ParseWord turns each operand into x, a parameter or a number. The vector
 * parsers read their parts with the same ParseNumber.
 */
#include "src/data/state/GameParameterConfigData.h"

#include "engine/base/Text.h"

namespace Korvex {

namespace {

namespace Text = Engine::Text;

// The order matters: index 0 must be param1, because the constructor fills by index and ParseWord
// builds the name from index + 1.
constexpr std::array kParams{&GameParameterConfigData::param1, &GameParameterConfigData::param2,
                             &GameParameterConfigData::param3, &GameParameterConfigData::param4,
                             &GameParameterConfigData::param5};

bool IsOperator(char letter) {
    return std::string_view("*+-/^").find(letter) != std::string_view::npos;
}

/// Splits a formula into words and operators. A parenthesis ends a word and is dropped, unless it closes nothing.
std::vector<std::string> PersePhrase(std::string_view formula) {
    std::vector<std::string> tokens;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty()) {
            tokens.push_back(word);
            word.clear();
        }
    };
    int depth = 0;
    for (const char letter : formula) {
        if (IsOperator(letter)) {
            // The pending word goes out before the operator so that tokens keep their order: "x*2"
            // gives "x", "*", "2".
            endWord();
            tokens.emplace_back(1, letter);
        } else if (letter == '(' || (letter == ')' && depth > 0)) {
            endWord();
            depth += letter == '(' ? 1 : -1;
        } else {
            word += letter;
        }
    }
    endWord();
    return tokens;
}

float Apply(char operation, float left, float right) {
    switch (operation) {
        case '*': return left * right;
        case '/': return left / right;
        case '+': return left + right;
        case '-': return left - right;
        // Only '^' gets here, since CalcString passes on only letters that IsOperator accepts.
        default: return Engine::Math::Pow(left, right);
    }
}

float ParseNumber(std::string_view text) {
    return Text::ParseFloat(text).value_or(0.0f);
}

}  // namespace

GameParameterConfigData::GameParameterConfigData(const std::vector<float>& data) {
    for (size_t i = 0; i < kParams.size() && i < data.size(); ++i) {
        this->*kParams[i] = data[i];
    }
}

float GameParameterConfigData::CalcString(std::string_view formula, float x) const {
    const size_t equals = formula.find('=');
    const std::vector<std::string> tokens = equals == std::string_view::npos
                                                ? PersePhrase(formula)
                                                : PersePhrase(Text::Replace(formula.substr(equals + 1), " ", ""));
    // With param2 = 2, param3 = 3 and x = 4, "dir = x * param2 + param3" goes 4, 8, 11. "1+2*3"
    // gives 9, not 7.
    float result = 0.0f;
    for (size_t i = 0; i < tokens.size(); ++i) {
        // PersePhrase emits no empty token, so front() always has a character to read.
        const char first = tokens[i].front();
        if (!IsOperator(first)) {
            result = ParseWord(tokens[i], x);
        } else if (++i < tokens.size()) {
            // A leading operator works on the initial 0, so "-x" negates x. A trailing operator
            // has no operand and changes nothing.
            result = Apply(first, result, ParseWord(tokens[i], x));
        }
    }
    return result;
}

float GameParameterConfigData::ParseWord(std::string_view word, float x) const {
    // Lower case makes the names case-insensitive: "Param2" matches at index 1 and returns param2.
    const std::string name = Text::ToLower(word);
    if (name == "x") {
        return x;
    }
    for (size_t i = 0; i < kParams.size(); ++i) {
        if (name == "param" + std::to_string(i + 1)) {
            return this->*kParams[i];
        }
    }
    return ParseNumber(name);
}

Engine::Vector2 GameParameterConfigData::ParseVector2(std::string_view param) {
    const std::vector<std::string> parts = Text::Split(param, ',');
    // Parts beyond the second are ignored, so "1,2,9" gives (1, 2).
    if (parts.size() < 2) {
        return {};
    }
    return {ParseNumber(parts[0]), ParseNumber(parts[1])};
}

Engine::Vector3 GameParameterConfigData::ParseVector3(std::string_view param) {
    const std::vector<std::string> parts = Text::Split(param, ',');
    if (parts.size() < 3) {
        return {};
    }
    return {ParseNumber(parts[0]), ParseNumber(parts[1]), ParseNumber(parts[2])};
}

}  // namespace Korvex
