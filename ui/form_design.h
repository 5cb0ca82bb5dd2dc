#pragma once
// The window's fixed controls written down as data: one row per control,
// in the order they are made (a later control is drawn over an earlier one
// where they overlap), and the builder that makes widgets from the rows.
// The cell board and the status bar are built by code of their own.

#include "ui/grid_model.h"
#include "ui/string_grid.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

class QWidget;

namespace greedy::ui {

enum class ControlKind {
    Frame,      // a raised panel
    GroupBox,
    Label,      // sizes itself to its text: only the place of `rect` counts
    StaticText, // keeps its designed size, grows where a stand-in font is wider
    BitBtn,     // a push button with a glyph
    ListBox,
    StringGrid,
};

enum class Glyph { None, Close, Retry, Ok };

struct TextLook {
    QFont font;
    QColor colour;
};

// What only a string grid has.
struct GridDesign {
    int columns = 0;
    int rows = 0; // the header row included
    GridModel::Growth growth = GridModel::Growth::Fixed;
    QColor fixed{}; // header row and column 0
    std::optional<QColor> background{};
    int columnWidth = 64;
    QStringList headers{};
    bool followsNewRows = false; // scrolls to show each row written
};

struct ControlDesign {
    QString name{};
    ControlKind kind = ControlKind::Label;
    QString parent{}; // the name of a control made earlier, or of the form's content
    QRect rect{};
    QString caption{};
    std::optional<TextLook> look{}; // empty: the window's font and the platform's colours
    QString accessibleName{};     // empty: what the platform derives from the caption;
                                  // for a result label what it shows, its text follows
    int tabPosition = 0;          // 1, 2, ... after the cell buttons; 0: not a Tab stop
    Glyph glyph = Glyph::None;
    bool defaultButton = false;   // pressed by Enter where no other button has the focus
    std::optional<GridDesign> grid{};
};

// The fixed controls of Form1.
const std::vector<ControlDesign>& FixedControlDesign();

// The controls made from a design, found by name.
class FixedControls {
public:
    template <typename T>
    T* Get(const QString& name) const
    {
        const auto found = byName_.find(name);
        T* control = found == byName_.end() ? nullptr : qobject_cast<T*>(found->second);
        if (control == nullptr)
            throw std::logic_error("the design has no such control: " + name.toStdString());
        return control;
    }

    // The controls with a Tab position, in Tab order.
    std::vector<QWidget*> TabOrder() const;

private:
    friend FixedControls BuildFixedControls(QWidget* content, const std::vector<ControlDesign>& design);

    std::map<QString, QWidget*> byName_;
    std::map<int, QWidget*> byTabPosition_;
};

// Makes every control of `design` below `content`, whose object name is the
// parent named by the top-level rows.
FixedControls BuildFixedControls(QWidget* content, const std::vector<ControlDesign>& design);

} // namespace greedy::ui
