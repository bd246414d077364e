// libFuzzer target: its input is an event string for the window-less form, checked after every
// event by the same rules as the property test (checked_form.h).
//
// Input: the first five bytes choose V1..V5 (a digit 2..5 is that value, any other byte b is
// b % 4 + 2), as trace-dump's arguments do. Every further byte is one event: trace-dump's
// letters (S N X A P T 5 6 7 8), R and r for the timer refusing and accepting again, and any
// other byte one of all the events by its value, so that no byte is wasted.

#include "checked_form.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace bubble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kCells)
        return 0;
    static const std::vector<Event> all = AllEvents();
    std::array<int, kCells> values{};
    for (std::size_t i = 0; i < kCells; ++i)
        values[i] = data[i] >= '2' && data[i] <= '5' ? data[i] - '0' : data[i] % 4 + 2;

    CheckedForm form(Random::Values(values));
    for (std::size_t i = kCells; i < size; ++i) {
        const Event* e = EventOfLetter(static_cast<char>(data[i]));
        if (!e)
            e = &all[data[i] % all.size()];
        const std::string broken = form.Apply(*e);
        if (!broken.empty()) {
            std::fprintf(stderr, "events_fuzz: byte %zu (%s): %s\nthe last events: %s\n", i,
                         e->Name().c_str(), broken.c_str(), form.Recent().c_str());
            std::abort();
        }
    }
    return 0;
}
