#pragma once
// The window compared with what the soak expects of it. Each check fails the
// running test at the first difference and names the control that shows it.

#include "soak_controls.h"
#include "soak_expectation.h"

#include "logic/terrain.h"
#include "logic/types.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

namespace greedy::testing {

class SoakChecks {
public:
    // `modalTexts` collects the message boxes that appeared; none should.
    SoakChecks(QWidget& form, const SoakControls& controls, const SoakExpectation& expected, QString separator,
               const QStringList& modalTexts);

    // What any event may change, and the cell `reached` (0: none).
    void CheckState(CellNo reached);
    void CheckEverything();
    void CheckFiledRow(int r);
    void CheckFiledRows();

    // Read from the window by the last CheckState (and checked there): the
    // maximum and the height of the cell reached last, none before a walk.
    Height ShownMax() const { return shown_.max; }
    std::optional<Height> ShownReached() const { return shown_.reached; }

private:
    void CheckCell(CellNo k);
    void CheckStepRow(int row);

    QWidget& form_;
    const SoakControls& c_;
    const SoakExpectation& expected_;
    const QString separator_;
    const QStringList& modalTexts_;
    std::array<QString, CellCount + 1> numberTexts_; // 0..256, made once
    struct {
        Height max = 0;
        std::optional<Height> reached;
    } shown_;
    int rotatingRow_ = 1;
};

} // namespace greedy::testing
