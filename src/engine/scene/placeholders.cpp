/*
 * Replaces the braces in a text with named values or the results of arithmetic. `fill` cuts the
 * text at its braces and hands each inside to `value_of`, which looks up a plain word and gives
 * the rest to `Calculator`. Names are sought from the innermost variables outwards, so an inner
 * value hides an outer one.
 */
#include "engine/scene/placeholders.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/values.h"
#include "support/text.h"

namespace engine {

namespace {

bool is_word_letter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '.';
}

/// Works out one arithmetic expression by recursive descent.
struct Calculator {
    std::string_view rest;
    const Variables& variables;

    bool take(std::string_view symbol) {
        // Trims even when the symbol is absent, so `operand` finds its word without leading
        // spaces.
        rest = support::trim(rest);
        const bool present = rest.starts_with(symbol);
        rest.remove_prefix(present ? symbol.size() : 0);
        return present;
    }

    float operand() {
        if (take("-")) {
            return -operand();
        }
        if (take("(")) {
            const float value = sum();
            return take(")") ? value : throw Error("a bracket is not closed");
        }
        const std::string_view word =
            rest.substr(0, std::ranges::find_if_not(rest, is_word_letter) - rest.begin());
        rest.remove_prefix(word.size());
        const std::optional<float> number = support::parse_float(word);
        // Numbers go first; any other word must name a variable whose value is itself a number.
        return number ? *number : parse<float>(variables[word]);
    }

    float product() {
        for (float value = operand();;) {
            if (take("*")) {
                value *= operand();
            } else if (take("//")) {
                // Tested before the single slash, which would otherwise take half of it. Rounding
                // goes down, not towards zero: -7 // 2 is -4, while -7 % 2 is -1, as `fmod` keeps
                // the sign of the left side.
                value = std::floor(value / operand());
            } else if (take("/")) {
                value /= operand();
            } else if (take("%")) {
                value = std::fmod(value, operand());
            } else {
                return value;
            }
        }
    }

    float sum() {
        for (float value = product();;) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }
};

std::string value_of(std::string_view expression, const Variables& variables) {
    if (std::ranges::all_of(expression, is_word_letter)) {
        // A lone word returns its text untouched, so it need not be a number: with i as "07",
        // "{i}" gives "07" but "{(i)}" gives "7".
        return variables[expression];
    }
    Calculator calculator{expression, variables};
    const float result = calculator.sum();
    if (!calculator.rest.empty()) {
        throw Error("cannot work out \"{}\"", expression);
    }
    // Adding zero turns -0 into 0.
    return fmt::format("{}", result + 0.f);
}

} // namespace

const std::string& Variables::operator[](std::string_view name) const {
    if (const auto found = values.find(name); found != values.end()) {
        return found->second;
    }
    if (!outer) {
        throw Error("nothing is named {{{}}}", name);
    }
    return (*outer)[name];
}

std::string Variables::fill(std::string_view text) const {
    std::string filled;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        filled += text.substr(0, open);
        text.remove_prefix(open + 1);
        // For a doubled brace the second one counts as the end, so "a{{b" becomes "a{b". Inserted
        // values are not searched for braces again.
        const size_t close = text.starts_with('{') ? 0 : text.find('}');
        if (close == text.npos) {
            throw Error("a brace is not closed");
        }
        filled += text.starts_with('{') ? "{" : value_of(text.substr(0, close), *this);
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

} // namespace engine
