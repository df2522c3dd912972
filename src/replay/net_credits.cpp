/*
 * Reads the author's credit figures out of the JSON results and folds them into one net amount,
 * giving nothing rather than a partial figure when a step fails.
 */
#include "replay/net_credits.h"

#include "replay/battle_text_rules.h"
#include "tables/number_format.h"

namespace vantrel {

std::optional<std::int64_t> NetCredits(const CreditFigures& f) {
    std::int64_t sum = 0;
    bool overflow = __builtin_add_overflow(f.credits, f.contributionIn, &sum);
    // The subtraction stands left of || so it runs even after an overflow, and the flag stays set:
    // credits at the 64-bit maximum, compensation 1 and penalty 1 give nothing, though the wrapped
    // sum ends in range.
    for (const std::int64_t cost : {f.penalty, f.repair, f.ammunition, f.equipment})
        overflow = __builtin_sub_overflow(sum, cost, &sum) || overflow;
    if (overflow) return std::nullopt;
    return sum;
}

namespace {

std::optional<std::int64_t> integerOf(const json::Value& author, std::string_view name, bool costList) {
    const json::Value* member = author.find(name);
    if (!member) return std::nullopt;
    const QString text =
        costList ? CostListCredits(json::qtext(json::toJson(*member))) : json::qtext(json::bareText(*member));
    return TryReadInteger(text);
}

}  // namespace

std::optional<CreditFigures> CreditFiguresOf(const json::Value& author) {
    CreditFigures f;
    // Names are paired with fields by position, so reordering kCreditFigureMembers would silently
    // fill the wrong fields.
    const struct {
        std::string_view name;
        std::int64_t* target;
        bool costList;
    } members[] = {
        {kCreditFigureMembers[0], &f.credits, false},  {kCreditFigureMembers[1], &f.contributionIn, false},
        {kCreditFigureMembers[2], &f.repair, false},   {kCreditFigureMembers[3], &f.ammunition, true},
        {kCreditFigureMembers[4], &f.equipment, true},
    };
    for (const auto& m : members) {
        const auto value = integerOf(author, m.name, m.costList);
        if (!value) return std::nullopt;
        *m.target = *value;
    }
    // A penalty that is present but unreadable rejects all figures; an absent one leaves 0.
    if (author.find(kCreditFigureMembers[5])) {
        const auto penalty = integerOf(author, kCreditFigureMembers[5], false);
        if (!penalty) return std::nullopt;
        f.penalty = *penalty;
    }
    return f;
}

}  // namespace vantrel
