#include "data/remote/RemoteRecordCheck.h"

#include <cstdio>

namespace Korvel::Data::Remote {

namespace {

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

void RemoteRecordCheck::Fail(std::string_view member, std::string reason) {
    m_Problems.push_back({std::string(member), std::move(reason)});
}

void RemoteRecordCheck::AtLeast(std::string_view member, long long value, long long minimum) {
    if (value < minimum) {
        Fail(member, "is " + std::to_string(value) + "; it must be at least " + std::to_string(minimum));
    }
}

void RemoteRecordCheck::NotNegative(std::string_view member, float value) {
    if (value < 0.0f) {
        Fail(member, "is " + Number(value) + "; a time or speed cannot be negative");
    }
}

}  // namespace Korvel::Data::Remote
