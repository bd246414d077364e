// Random event sequences through the checked form (checked_form.h): every rule holds after
// every event, whatever the order of clicks, keys, ticks and timer refusals.
//
// The seed is printed; BUBBLE_PROPERTY_SEED=<seed> replays a run, BUBBLE_PROPERTY_EVENTS=<n>
// runs longer.

#include "checked_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

using namespace bubble;

namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 0) : otherwise;
}

// How often each event comes. Stormy stretches give every event the same chance, ticks too;
// steady ones mostly step (Next, F8, ticks while the timer is armed) and rarely stop, so that
// runs reach their end.
double Weight(const Event& e, bool steady, bool armed) {
    if (!steady)
        return 1;
    const std::string name = e.Name();
    if (name == "N" || name == "8")
        return 10;
    if (name == "T")
        return armed ? 40 : 0;
    if (name == "X" || name == "6")
        return 0.1;
    if (name == "R")
        return 0.05; // a refusing timer stalls automatic running until Pause
    if (name == "r")
        return 1;
    return 0.5;
}

} // namespace

TEST(EventProperty, EveryRuleHoldsAfterEveryRandomEvent) {
    const std::uint64_t seed = FromEnvironment("BUBBLE_PROPERTY_SEED", [] {
        std::random_device device;
        return std::uint64_t{device()} << 32 | device();
    }());
    const std::uint64_t events = FromEnvironment("BUBBLE_PROPERTY_EVENTS", 200'000);
    std::cout << "seed " << seed << ", " << events
              << " events (replay: BUBBLE_PROPERTY_SEED=" << seed << ")" << std::endl;
    SCOPED_TRACE("BUBBLE_PROPERTY_SEED=" + std::to_string(seed));

    std::mt19937_64 gen(seed);
    CheckedForm form(Random::Seeded(gen())); // new values in every run
    const std::vector<Event> all = AllEvents();
    // [steady][armed]
    std::discrete_distribution<std::size_t> pick[2][2];
    for (int steady = 0; steady < 2; ++steady)
        for (int armed = 0; armed < 2; ++armed) {
            std::vector<double> w;
            for (const Event& e : all)
                w.push_back(Weight(e, steady, armed));
            pick[steady][armed] = {w.begin(), w.end()};
        }
    std::bernoulli_distribution steadyStretch(0.7);

    bool steady = true;
    for (std::uint64_t i = 0; i < events; ++i) {
        if (i % 500 == 0)
            steady = steadyStretch(gen);
        const Event& e = all[pick[steady][form.TimerEnabled()](gen)];
        const std::string broken = form.Apply(e);
        if (!broken.empty())
            FAIL() << "event " << i << " (" << e.Name() << "): " << broken
                   << "\nthe last events: " << form.Recent();
    }

    const FormCounts& c = form.Counts();
    std::cout << c.events << " events: " << c.steps << " steps, " << c.finishedRuns
              << " runs to the end, " << c.stoppedRuns << " stopped, " << c.idle
              << " with their button disabled, " << c.refusals << " timer refusals, " << c.backs
              << " steps undone by Back" << std::endl;
    // The events reached what the rules are about.
    EXPECT_GT(c.finishedRuns, events / 2000);
    EXPECT_GT(c.stoppedRuns, events / 2000);
    EXPECT_GT(c.refusals, 0u);
    EXPECT_GT(c.backs, events / 2000);
}
