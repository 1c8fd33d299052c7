#include "platform/json/JsonText.h"

#include <exception>
#include <new>

namespace Platform {

namespace {

// A first pass that builds nothing: it refuses deep nesting as soon as it is seen and keeps the
// byte position of a syntax error. nlohmann's parser is iterative, so this pass cannot exhaust
// the stack however deep the text goes.
class ShapeCheck : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ShapeCheck(std::size_t maxDepth) : m_MaxDepth(maxDepth) {}

    const std::string& Error() const { return m_Error; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& ex) override {
        m_Error = "JSON syntax error at byte " + std::to_string(position) + ": " + Reason(ex.what());
        return false;
    }

private:
    bool Enter() {
        if (++m_Depth <= m_MaxDepth) {
            return true;
        }
        m_Error = "JSON nesting deeper than " + std::to_string(m_MaxDepth) + " levels";
        return false;
    }
    bool Leave() {
        --m_Depth;
        return true;
    }

    // nlohmann's text reads "[json.exception.parse_error.101] parse error at line 1, column 4:
    // syntax error ..."; the byte position already says where, so keep only the why. It quotes
    // the bytes last read, which may be anything: those outside printable ASCII become '?', so
    // the message is safe to log or to put into JSON.
    static std::string Reason(std::string_view what) {
        if (const auto bracket = what.find("] "); what.starts_with("[") && bracket != std::string_view::npos) {
            what.remove_prefix(bracket + 2);
        }
        if (const auto colon = what.find(": "); what.starts_with("parse error") && colon != std::string_view::npos) {
            what.remove_prefix(colon + 2);
        }
        std::string reason = ShortenLastRead(what);
        for (char& c : reason) {
            if (c < 0x20 || c > 0x7E) {
                c = '?';
            }
        }
        return reason;
    }

    // The bytes last read can be a whole long string of the file: the end of it says where.
    static std::string ShortenLastRead(std::string_view what) {
        constexpr std::string_view kQuote = "last read: '";
        constexpr std::size_t kKept = 40;
        const auto start = what.find(kQuote);
        const auto from = start == std::string_view::npos ? start : start + kQuote.size();
        const auto end = from == std::string_view::npos ? from : what.rfind('\'');
        if (end == std::string_view::npos || end < from || end - from <= kKept) {
            return std::string(what);
        }
        return std::string(what.substr(0, from)) + "..." + std::string(what.substr(end - kKept));
    }

    std::size_t m_MaxDepth;
    std::size_t m_Depth = 0;
    std::string m_Error;
};

JsonParseResult Failure(std::string error) {
    JsonParseResult result;
    result.value = nlohmann::json(nlohmann::json::value_t::discarded);
    result.error = std::move(error);
    return result;
}

}  // namespace

JsonParseResult JsonText::Parse(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        return Failure("JSON text is " + std::to_string(text.size()) + " bytes, more than the " +
                       std::to_string(limits.maxBytes) + " allowed");
    }
    if (text.empty()) {
        return Failure("JSON text is empty");
    }
    try {
        ShapeCheck check(limits.maxDepth);
        if (!nlohmann::json::sax_parse(text, &check)) {
            return Failure(check.Error());
        }
        JsonParseResult result;
        result.value = nlohmann::json::parse(text, nullptr, false);
        result.ok = !result.value.is_discarded();
        if (!result.ok) {
            result.error = "JSON text could not be read";
        }
        return result;
    } catch (const std::bad_alloc&) {
        return Failure("JSON text needs more memory than is available");
    } catch (const std::exception& ex) {
        return Failure(std::string("JSON text could not be read: ") + ex.what());
    }
}

}  // namespace Platform
