#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace rules {

// Which of a catalogue's plural forms a number takes: the rule its header
// gives as "Plural-Forms: nplurals=N; plural=EXPRESSION;", an expression in
// C over the number n, read and worked out as the C library's gettext does,
// in unsigned arithmetic.
class PluralRule {
public:
    // The rule in a catalogue's header, found where the C library finds it:
    // the first "nplurals=" and the first "plural=" anywhere in the header.
    // Nothing when either is missing or the expression does not read; an
    // expression longer than any language needs is not read either.
    static std::optional<PluralRule> fromHeader(std::string_view header);

    // The rule the C library takes when a catalogue gives none: two forms,
    // the first for one alone.
    static PluralRule germanic();

    // The form for `count`, below the number of forms: a form the expression
    // gives beyond them is taken as the first, as the C library does. Nothing
    // where the expression divides by zero, which no catalogue's rule means.
    std::optional<std::uint64_t> form(std::uint64_t count) const;

    std::uint64_t forms() const { return forms_; }

    enum class Operation : std::uint8_t {
        Number,
        Count,
        Not,
        Times,
        Divided,
        Remainder,
        Plus,
        Minus,
        Less,
        Greater,
        LessOrEqual,
        GreaterOrEqual,
        Equal,
        NotEqual,
        And,
        Or,
        Choice,
    };

    // One step of the expression; its operands are earlier steps, by index.
    struct Step {
        Operation operation;
        std::uint64_t number;
        std::uint16_t operands[3];
    };

private:
    PluralRule(std::uint64_t forms, std::vector<Step> steps);

    std::optional<std::uint64_t> value(std::uint16_t step, std::uint64_t count) const;

    std::uint64_t forms_;
    std::vector<Step> steps_; // the last is the whole expression
};

} // namespace rules
