#pragma once
// The soak's random events: mouse clicks where hit-testing decides the
// receiver, and keys sent to whatever has the focus, each with what its
// receiver should do.

#include "soak_controls.h"
#include "soak_expectation.h"

#include "logic/types.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>
#include <random>

namespace greedy::testing {

// What an event should do, judged from its receiver before it is sent.
struct Action {
    enum Kind { None, Start, Step, NewTerrain } kind = None;
    CellNo cell = 0;

    bool operator==(const Action&) const = default;
};

QString Describe(const Action& action);

struct SentEvent {
    Action expected;
    QString what; // for the log of a failure
};

// Draws every event from the test's one generator, so that a seed replays
// the run; reads the expectation only to judge what a receiver should do.
class SoakEvents {
public:
    SoakEvents(std::mt19937_64& random, QWidget& form, const SoakControls& controls, const SoakExpectation& expected)
        : random_(random), form_(form), controls_(controls), expected_(expected)
    {
    }

    // Draws one event and sends it; none is sent where the one drawn would
    // press BitBtn1.
    std::optional<SentEvent> SendRandom();

    // Walks of different lengths: some profiles close early, some run until
    // no neighbour is left.
    void DrawCloseWeight();

private:
    std::optional<SentEvent> SendClick();
    std::optional<SentEvent> SendKey();
    Action ExpectFromClick(QWidget* target) const;
    Action ExpectFromKey(QWidget* focus, Qt::Key key) const;

    template <typename T>
    T Uniform(T low, T high)
    {
        return std::uniform_int_distribution<T>(low, high)(random_);
    }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }
    // A point in `widget`, in the window's coordinates.
    QPoint PointIn(QWidget* widget);
    QWidget* AnyCell() { return controls_.buttons[static_cast<std::size_t>(Uniform(1, CellCount))]; }

    std::mt19937_64& random_;
    QWidget& form_;
    const SoakControls& controls_;
    const SoakExpectation& expected_;
    int closeWeight_ = 4;
};

} // namespace greedy::testing
