/*
 * Changes one value inside a JSON tuning text, in two stages. Parse splits PATH=VALUE into a key,
 * a list of member and index steps and a JSON value, before a tuning text is looked at. Apply
 * walks those steps through a parsed copy of the text, following the authored text in parallel to
 * supply members the first one leaves out, and writes the value where the steps end. On an error
 * Apply hands back the text it was given.
 */
#include "app/RemoteTuning.h"

#include <charconv>

namespace {

// The same kind of JSON value, so the record still reads: a whole number stays whole.
bool SameKind(const nlohmann::json& old, const nlohmann::json& value) {
    // A fractional number accepts a whole one, so 2 may replace 1.5, but 2.5 may not replace 2.
    // Numbers need their own branch because the library gives signed, unsigned and floating values
    // different types.
    if (old.is_number() && value.is_number()) {
        return !old.is_number_integer() || value.is_number_integer();
    }
    return old.type() == value.type();
}

// The node of `parent` at `step`, or null when there is none.
nlohmann::json* At(nlohmann::json& parent, const std::variant<std::string, std::size_t>& step) {
    if (const auto* member = std::get_if<std::string>(&step)) {
        // The contains test must come first: operator[] on a mutable object inserts a null member
        // for an absent name, and a mistyped path would then seem to exist.
        if (!parent.is_object() || !parent.contains(*member)) {
            return nullptr;
        }
        return &parent[*member];
    }
    const std::size_t index = std::get<std::size_t>(step);
    return parent.is_array() && index < parent.size() ? &parent[index] : nullptr;
}

}  // namespace

std::optional<RemoteTuning> RemoteTuning::Parse(std::string_view text, std::string& error) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        error = "expects PATH=VALUE, e.g. Parameters.m_MapCostValues[2]=150000";
        return std::nullopt;
    }
    const std::string_view path = text.substr(0, equals);
    const std::string_view valueText = text.substr(equals + 1);
    // The key ends at the first '.' or '['. One of them has to be there, so a parsed tune has at
    // least one step.
    const std::size_t keyEnd = path.find_first_of(".[");
    if (keyEnd == 0 || keyEnd == std::string_view::npos) {
        error = "the path '" + std::string(path) + "' names no member; write KEY.member, e.g. Parameters.m_MapMultiply";
        return std::nullopt;
    }
    std::vector<Step> steps;
    // For Parameters.m_MapCostValues[2] the first pass takes the member m_MapCostValues and stops
    // at '[', and the second takes index 2 and moves past ']'.
    for (std::size_t at = keyEnd; at < path.size();) {
        if (path[at] == '.') {
            const std::size_t end = std::min(path.find_first_of(".[", at + 1), path.size());
            if (end == at + 1) {
                error = "the path '" + std::string(path) + "' has an empty member name";
        return std::nullopt;
            }
            steps.emplace_back(std::string(path.substr(at + 1, end - at - 1)));
            at = end;
            continue;
        }
        const std::size_t close = path.find(']', at);
        std::size_t index = 0;
        const char* first = path.data() + at + 1;
        const char* last = close == std::string_view::npos ? nullptr : path.data() + close;
        if (last == nullptr || first == last || std::from_chars(first, last, index).ptr != last) {
            error = "the path '" + std::string(path) + "' has an index that is not [a whole number]";
        return std::nullopt;
        }
        steps.emplace_back(index);
        at = close + 1;
    }
    nlohmann::json value = nlohmann::json::parse(valueText, nullptr, false);
    if (value.is_discarded()) {
        value = std::string(valueText);
    }
    return RemoteTuning(std::string(path.substr(0, keyEnd)), std::string(path), std::move(steps), std::move(value));
}

RemoteTuning::Applied RemoteTuning::Apply(const std::string& text, std::string_view authored) const {
    Applied applied{text, {}, {}};
    nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    nlohmann::json fallback = nlohmann::json::parse(authored, nullptr, false);
    if (record.is_discarded()) {
        applied.error = m_Path + ": the \"" + m_Key + "\" text the game reads is not JSON, so nothing in it can be tuned";
        return applied;
    }
    nlohmann::json* node = &record;
    // An authored text that is not JSON only turns off the filling in of left-out members.
    nlohmann::json* authoredNode = fallback.is_discarded() ? nullptr : &fallback;
    for (const Step& step : m_Steps) {
        nlohmann::json* next = At(*node, step);
        authoredNode = authoredNode != nullptr ? At(*authoredNode, step) : nullptr;
        // With K.b.c=5, a record {"a":1} and authored {"b":{"c":2,"d":3}}, the whole of b is
        // copied in and c then becomes 5, while d keeps 3. Arrays are not extended this way.
        if (next == nullptr && authoredNode != nullptr && node->is_object() && std::holds_alternative<std::string>(step)) {
            // A remote text that leaves the member out: start from the authored value.
            next = &((*node)[std::get<std::string>(step)] = *authoredNode);
        }
        if (next == nullptr) {
            applied.error = m_Path + " names nothing in the \"" + m_Key + "\" text; give a member (and an index within its array) that it has";
            return applied;
        }
        node = next;
    }
    if (!SameKind(*node, m_Value)) {
        applied.error = m_Path + " holds " + node->dump() + ", and " + m_Value.dump() + " is not a value of that kind";
        return applied;
    }
    // Built before the assignment, while the node still holds the old value.
    applied.change = m_Path + ": " + node->dump() + " -> " + m_Value.dump();
    *node = m_Value;
    applied.text = record.dump();
    return applied;
}
