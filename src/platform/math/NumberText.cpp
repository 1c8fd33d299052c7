#include "platform/math/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Platform {

namespace {

// What strtod takes beyond from_chars's form: leading space, a "+" sign and hexadecimal.
bool PlainDecimalForm(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const std::string_view digits = text.front() == '-' ? text.substr(1) : text;
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') {
        return false;
    }
    const unsigned char first = static_cast<unsigned char>(digits.front());
    if (!(first == '.' || (first >= '0' && first <= '9') || first == 'i' || first == 'I' || first == 'n' ||
          first == 'N')) {
        return false;
    }
    return digits.find_first_of("xX") == std::string_view::npos || digits.starts_with("nan(") ||
           digits.starts_with("NAN(");
}

}  // namespace

std::optional<double> NumberText::ReadDouble(std::string_view text) {
    if (!PlainDecimalForm(text)) {
        return std::nullopt;
    }
    // strtod reads up to a terminating zero, which a string_view does not promise. The game never
    // sets a locale, so the decimal point is always ".".
    const std::string terminated(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(terminated.c_str(), &end);
    if (end != terminated.c_str() + terminated.size()) {
        return std::nullopt;
    }
    if (errno == ERANGE && (std::isinf(value) || value == 0.0)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace Platform
