/*
 * Turns the plural expression of a catalogue's header into a flat list of steps, then works the
 * list out for a count. fromHeader hands the expression to a recursive descent parser: choice
 * calls binary, which goes down one level of binding per call to unary, and unary goes back to
 * choice for brackets. They share `rest`, taking text off its front, and append a step after its
 * operands, so the whole expression comes last. form starts value at that last step, and value
 * recurses through the operand indexes.
 */
#include "PluralRule.h"

#include <limits>
#include <utility>

namespace rules {

namespace {

using Operation = PluralRule::Operation;
using Step = PluralRule::Step;
using Index = std::uint16_t;

// Real rules take a few dozen steps and nest a few levels; the bounds keep
// a broken header from costing time or stack.
constexpr std::size_t maxSteps = 200;
constexpr int maxNesting = 40;

// The expression's levels of binding, loosest first, below the choice ?:.
enum Level { OrLevel, AndLevel, EqualityLevel, ComparisonLevel, SumLevel, ProductLevel, UnaryLevel };

// A line end is left in place, since atEnd takes it as the end of the expression.
void skipBlanks(std::string_view& rest)
{
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
}

// The C library's reading ends the expression at a semicolon, a line end or
// the end of the header.
bool atEnd(std::string_view rest)
{
    skipBlanks(rest);
    return rest.empty() || rest.front() == ';' || rest.front() == '\n';
}

// On a mismatch only blanks are gone from `rest`, so the caller can go on to try another token.
bool take(std::string_view& rest, std::string_view token)
{
    skipBlanks(rest);
    if (!rest.starts_with(token))
        return false;
    rest.remove_prefix(token.size());
    return true;
}

std::optional<Operation> binaryOperator(std::string_view& rest, int level)
{
    // The rows follow the order of Level, so a level is the index of its operators. UnaryLevel has
    // no row: binary turns to unary before it would ask for one.
    static constexpr std::pair<std::string_view, Operation> operators[][4] = {
        {{"||", Operation::Or}},
        {{"&&", Operation::And}},
        {{"==", Operation::Equal}, {"!=", Operation::NotEqual}},
        // The longer first, so that <= is not read as < and a stray =.
        {{"<=", Operation::LessOrEqual},
         {">=", Operation::GreaterOrEqual},
         {"<", Operation::Less},
         {">", Operation::Greater}},
        {{"+", Operation::Plus}, {"-", Operation::Minus}},
        {{"*", Operation::Times}, {"/", Operation::Divided}, {"%", Operation::Remainder}},
    };
    for (const auto& [token, operation] : operators[level]) {
        // Rows with fewer than four operators are filled up with empty tokens. Any text starts
        // with an empty token, so without this test the filler would be taken as an operator.
        if (!token.empty() && take(rest, token))
            return operation;
    }
    return std::nullopt;
}

std::optional<Index> added(std::vector<Step>& steps, Operation operation, std::uint64_t number, Index a = 0,
                           Index b = 0, Index c = 0)
{
    // A chain such as n+n+n is read in a loop and adds no nesting, so this bound is what limits
    // how deep value recurses on it. It also keeps every index within 16 bits.
    if (steps.size() >= maxSteps)
        return std::nullopt;
    steps.push_back(Step{operation, number, {a, b, c}});
    return static_cast<Index>(steps.size() - 1);
}

std::optional<Index> choice(std::string_view& rest, std::vector<Step>& steps, int nesting);

std::optional<Index> unary(std::string_view& rest, std::vector<Step>& steps, int nesting)
{
    if (nesting > maxNesting)
        return std::nullopt;
    skipBlanks(rest);
    if (rest.empty())
        return std::nullopt;
    const char first = rest.front();
    if (first == '!') {
        if (rest.starts_with("!="))
            return std::nullopt;
        rest.remove_prefix(1);
        // The operand is again a unary, so ! binds tighter than the two-sided operators: "!n == 1"
        // reads as (!n) == 1.
        const auto operand = unary(rest, steps, nesting + 1);
        if (!operand)
            return std::nullopt;
        return added(steps, Operation::Not, 0, *operand);
    }
    if (first == 'n') {
        rest.remove_prefix(1);
        return added(steps, Operation::Count, 0);
    }
    if (first >= '0' && first <= '9') {
        // Unsigned arithmetic: a number too large wraps, as in the C library.
        std::uint64_t number = 0;
        while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
            number = number * 10 + static_cast<std::uint64_t>(rest.front() - '0');
            rest.remove_prefix(1);
        }
        return added(steps, Operation::Number, number);
    }
    if (first == '(') {
        rest.remove_prefix(1);
        const auto inner = choice(rest, steps, nesting + 1);
        if (!inner || !take(rest, ")"))
            return std::nullopt;
        // Brackets add no step of their own; the index of what they hold stands for them.
        return inner;
    }
    return std::nullopt;
}

std::optional<Index> binary(std::string_view& rest, std::vector<Step>& steps, int nesting, int level)
{
    if (level == UnaryLevel)
        return unary(rest, steps, nesting);
    auto left = binary(rest, steps, nesting, level + 1);
    // The loop groups to the left: "10 - 3 - 2" gives the steps 10, 3, (0 minus 1), 2, (2 minus
    // 3), where the brackets name steps by index, and so 5 rather than 9.
    while (left) {
        const auto operation = binaryOperator(rest, level);
        if (!operation)
            return left;
        const auto right = binary(rest, steps, nesting, level + 1);
        if (!right)
            return std::nullopt;
        left = added(steps, *operation, 0, *left, *right);
    }
    return std::nullopt;
}

std::optional<Index> choice(std::string_view& rest, std::vector<Step>& steps, int nesting)
{
    if (nesting > maxNesting)
        return std::nullopt;
    const auto condition = binary(rest, steps, nesting, OrLevel);
    // Without a ? the condition is the whole result; a condition that did not read goes back the
    // same way, as nothing.
    if (!condition || !take(rest, "?"))
        return condition;
    const auto yes = choice(rest, steps, nesting + 1);
    if (!yes || !take(rest, ":"))
        return std::nullopt;
    // The last branch is itself a choice, so "a ? b : c ? d : e" groups to the right. Each further
    // ?: in such a chain counts towards the nesting bound.
    const auto no = choice(rest, steps, nesting + 1);
    if (!no)
        return std::nullopt;
    return added(steps, Operation::Choice, 0, *condition, *yes, *no);
}

// 1 for a true value, 0 for false, as C's logical operators give.
std::optional<std::uint64_t> truth(std::optional<std::uint64_t> value)
{
    // Nothing stays nothing, so that a division by zero is not mistaken for false.
    if (!value)
        return value;
    return *value != 0;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

// The list must hold at least one step, as form starts at the last. Each operand index must be
// below its own step's, or value might not end.
PluralRule::PluralRule(std::uint64_t forms, std::vector<Step> steps) : forms_(forms), steps_(std::move(steps)) {}

std::optional<PluralRule> PluralRule::fromHeader(std::string_view header)
{
    header = header.substr(0, header.find('\0'));
    const std::size_t formsAt = header.find("nplurals=");
    // The two searches do not get in each other's way: "nplurals=" has an s before its equals
    // sign, so it does not contain "plural=".
    const std::size_t expressionAt = header.find("plural=");
    if (formsAt == std::string_view::npos || expressionAt == std::string_view::npos)
        return std::nullopt;

    std::string_view number = header.substr(formsAt + 9);
    while (!number.empty() && isSpace(number.front()))
        number.remove_prefix(1);
    if (number.empty() || number.front() < '0' || number.front() > '9')
        return std::nullopt;
    // Too many forms to count is as many as can be counted, as strtoul reads it.
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t forms = 0;
    for (; !number.empty() && number.front() >= '0' && number.front() <= '9'; number.remove_prefix(1)) {
        const auto digit = static_cast<std::uint64_t>(number.front() - '0');
        // Tested before multiplying, so the product cannot wrap. Once the number has reached
        // `most`, further digits leave it there.
        forms = forms > (most - digit) / 10 ? most : forms * 10 + digit;
    }

    std::string_view rest = header.substr(expressionAt + 7);
    std::vector<Step> steps;
    const auto whole = choice(rest, steps, 0);
    // Text left over, as the 2 in "n 2", rejects the whole rule instead of applying the part that
    // was read.
    if (!whole || !atEnd(rest))
        return std::nullopt;
    return PluralRule(forms, std::move(steps));
}

PluralRule PluralRule::germanic()
{
    // The steps are n, 1 and n != 1: a count of 1 gives form 0, while 0 or 5 gives form 1.
    return PluralRule(2, {Step{Operation::Count, 0, {}}, Step{Operation::Number, 1, {}},
                          Step{Operation::NotEqual, 0, {0, 1, 0}}});
}

std::optional<std::uint64_t> PluralRule::form(std::uint64_t count) const
{
    const auto chosen = value(static_cast<Index>(steps_.size() - 1), count);
    if (!chosen)
        return std::nullopt;
    return *chosen < forms_ ? *chosen : 0;
}

std::optional<std::uint64_t> PluralRule::value(Index at, std::uint64_t count) const
{
    const Step& step = steps_[at];
    // Operands are worked out only when asked for, which lets the operators below skip one.
    const auto operand = [&](int which) { return value(step.operands[which], count); };
    switch (step.operation) {
    case Operation::Number:
        return step.number;
    case Operation::Count:
        return count;
    case Operation::Not: {
        const auto a = truth(operand(0));
        return a ? std::optional<std::uint64_t>(1 - *a) : std::nullopt;
    }
    // && and || leave their right side alone where the left decides, as C
    // does: "n != 0 && 10 / n" divides by nothing at 0.
    case Operation::And:
    case Operation::Or: {
        const auto a = truth(operand(0));
        // A left side of 1 settles || and a left side of 0 settles &&, so it is already the
        // answer; nothing is passed on as it is.
        if (!a || *a == (step.operation == Operation::Or))
            return a;
        return truth(operand(1));
    }
    case Operation::Choice: {
        const auto condition = truth(operand(0));
        if (!condition)
            return condition;
        // Only the branch taken is worked out: "n == 0 ? 0 : 10 / n" gives 0 at 0 and never
        // divides.
        return operand(*condition ? 1 : 2);
    }
    default:
        break;
    }
    const auto a = operand(0);
    const auto b = operand(1);
    if (!a || !b)
        return std::nullopt;
    switch (step.operation) {
    case Operation::Times:
        return *a * *b;
    case Operation::Divided:
        return *b == 0 ? std::nullopt : std::optional<std::uint64_t>(*a / *b);
    case Operation::Remainder:
        return *b == 0 ? std::nullopt : std::optional<std::uint64_t>(*a % *b);
    case Operation::Plus:
        return *a + *b;
    case Operation::Minus:
        // Below zero this wraps: "n - 2" at 1 gives the largest 64-bit number, which then compares
        // as greater than 0.
        return *a - *b;
    case Operation::Less:
        return *a < *b;
    case Operation::Greater:
        return *a > *b;
    case Operation::LessOrEqual:
        return *a <= *b;
    case Operation::GreaterOrEqual:
        return *a >= *b;
    case Operation::Equal:
        return *a == *b;
    case Operation::NotEqual:
        return *a != *b;
    default:
        return std::nullopt;
    }
}

} // namespace rules
