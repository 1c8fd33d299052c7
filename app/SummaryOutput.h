#pragma once

#include <string_view>

// A run whose output is a summary (the autoplay bot's) keeps standard output for it alone: while
// this lives, whatever else writes to standard output (the game's log lines, a library's notes)
// goes to standard error, and Write puts text on the real standard output. Where the stream
// cannot be split, both go to standard output as before.
class SummaryOutput {
public:
    SummaryOutput();
    ~SummaryOutput();
    SummaryOutput(const SummaryOutput&) = delete;
    SummaryOutput& operator=(const SummaryOutput&) = delete;

    void Write(std::string_view text) const;

private:
    int m_Summary = -1;  // the real standard output, or -1 when it was not split
};
