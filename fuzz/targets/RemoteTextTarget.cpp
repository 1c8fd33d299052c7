/*
 * Reads one text as each tuning record and checks what the reader made of it. The constructor
 * turns the authored records into fallback texts once, and the later calls only read them.
 * CheckKey picks the record type and fallback for a key, then CheckRecord does the work;
 * RemoteConfigTarget uses CheckKey and Fallback directly with texts from its store.
 */
#include "targets/RemoteTextTarget.h"

#include <stdexcept>

#include "data/RemoteVariables.h"
#include "data/remote/RemoteRecordReader.h"
#include "platform/json/Json.h"

namespace Fuzz {

namespace {

using Korvel::Data::RemoteVariables;
namespace Remote = Korvel::Data::Remote;

// Compares records through their written JSON, so the record types need no equality operator of
// their own.
template <class R>
void CheckRecord(std::string_view key, std::string_view text, const std::string& fallback, Invariants& invariants) {
    const std::string where = "remote text '" + std::string(key) + "': ";
    const R record = Remote::RemoteRecordReader(key).Read<R>(text, fallback);
    const std::string written = Platform::Json::Write(record);

    R again;
    const Platform::JsonReadReport report = Platform::Json::ReadText(written, again);
    invariants.Require(report.Ok() && Platform::Json::Write(again) == written,
                       where + "the record read does not write and read back to the same text");

    const Platform::JsonParseResult parsed = Platform::JsonText::Parse(text);
    // Valid JSON is not enough: a text such as "[1]" parses, yet counts here as no object and must
    // leave the fallback unchanged.
    const bool object = parsed.ok && parsed.value.is_object();
    if (!object) {
        invariants.Require(written == fallback, where + "a text that is no JSON object changed the authored record");
    }
    Remote::RemoteRecordCheck check;
    record.Check(check);
    for (const Remote::RemoteRecordCheck::Problem& problem : check.Problems()) {
        // A problem is excused only when the text is an object that lacks the member. If a member
        // "x" fails the check, the text {} is let off, while {"x": -1} is a failure because the
        // reader accepted the value.
        if (!object || parsed.value.contains(problem.member)) {
            invariants.Fail(where + problem.member + " " + problem.reason + ", yet the reader took it");
        }
    }
}

// Refuses an authored record that fails its own check, since as the fallback it would make every
// text that is no object look like a reader failure.
template <class R>
std::string AuthoredText(const R& record, std::string_view key) {
    Remote::RemoteRecordCheck check;
    record.Check(check);
    if (!check.Problems().empty()) {
        const auto& problem = check.Problems().front();
        throw std::logic_error("the authored " + std::string(key) + " record fails its own check: " + problem.member +
                               " " + problem.reason + "; mend RemoteVariables.json");
    }
    return Platform::Json::Write(record);
}

}  // namespace

// The m_Engine member is built before this body runs, so the content is already registered when
// the asset is looked up.
RemoteTextTarget::RemoteTextTarget() {
    const RemoteVariables* authored = RemoteVariables::Instance();
    if (authored == nullptr) {
        throw std::logic_error("the content has no RemoteVariables asset; Programming/Assets/RemoteVariables.json should hold it");
    }
    m_Parameters = AuthoredText(authored->m_Parameters, RemoteVariables::ParametersKey);
    m_Incremental = AuthoredText(authored->m_IncrementalData, RemoteVariables::IncrementalKey);
    m_LevelOrder = AuthoredText(authored->m_LevelOrderData, RemoteVariables::LevelOrderKey);
}

Invariants RemoteTextTarget::Run(std::string_view text) const {
    Invariants invariants;
    for (std::string_view key : kKeys) {
        CheckKey(key, text, invariants);
    }
    return invariants;
}

// The branches here and in Fallback must cover every entry of kKeys; a key added there alone ends
// in the exception.
void RemoteTextTarget::CheckKey(std::string_view key, std::string_view text, Invariants& invariants) const {
    if (key == RemoteVariables::ParametersKey) {
        CheckRecord<Remote::Parameters>(key, text, m_Parameters, invariants);
    } else if (key == RemoteVariables::IncrementalKey) {
        CheckRecord<Remote::IncrementalData>(key, text, m_Incremental, invariants);
    } else if (key == RemoteVariables::LevelOrderKey) {
        CheckRecord<Remote::LevelOrderData>(key, text, m_LevelOrder, invariants);
    } else {
        throw std::logic_error("no tuning record has the key '" + std::string(key) + "'");
    }
}

const std::string& RemoteTextTarget::Fallback(std::string_view key) const {
    if (key == RemoteVariables::ParametersKey) {
        return m_Parameters;
    }
    if (key == RemoteVariables::IncrementalKey) {
        return m_Incremental;
    }
    if (key == RemoteVariables::LevelOrderKey) {
        return m_LevelOrder;
    }
    throw std::logic_error("no tuning record has the key '" + std::string(key) + "'");
}

}  // namespace Fuzz
