#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

// Single values changed in the game's tuning texts for a balancing run (--tune PATH=VALUE):
// "Parameters.m_MapCostValues[2]=150000" changes entry 2 of the map prices in the "Parameters"
// text and nothing else. A tune applies to the text the game reads for its key: the remote file's
// when it has one, else the authored one. A remote text that leaves the member out (and so would
// give it a new record's value) gets the authored value along the path first, so a tune never
// changes more than the one member it names.
class RemoteTuning {
public:
    // One tune; none, with the reason in `error`, when the text is not of this form:
    // "KEY.member[index].member=VALUE"; VALUE is JSON (a number, true, a quoted string, an
    // array), or else a plain word taken as a string.
    static std::optional<RemoteTuning> Parse(std::string_view text, std::string& error);

    const std::string& Key() const { return m_Key; }
    const std::string& Path() const { return m_Path; }

    struct Applied {
        std::string text;    // the text with the tune in it (the text as it was on an error)
        std::string change;  // "PATH: OLD -> NEW"
        std::string error;   // when the path names nothing, or the value is of another kind
    };
    // `text` is what the game would read; `authored` the authored text of the same record.
    Applied Apply(const std::string& text, std::string_view authored) const;

private:
    using Step = std::variant<std::string, std::size_t>;  // a member or an index

    RemoteTuning(std::string key, std::string path, std::vector<Step> steps, nlohmann::json value)
        : m_Key(std::move(key)), m_Path(std::move(path)), m_Steps(std::move(steps)), m_Value(std::move(value)) {}

    std::string m_Key;
    std::string m_Path;
    std::vector<Step> m_Steps;
    nlohmann::json m_Value;
};
