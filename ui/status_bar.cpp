#include "ui/status_bar.h"

#include "ui/form_design.h"
#include "ui/window_style.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QSizeGrip>
#include <QStatusBar>

#include <algorithm>
#include <numeric>

namespace greedy::ui {

namespace {

// Keeps the container over the whole bar, up to the size grip.
class PanelsPlacer final : public QObject {
public:
    PanelsPlacer(QStatusBar* bar, QWidget* panels) : QObject(bar), bar_(bar), panels_(panels)
    {
        bar->installEventFilter(this);
        Place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == bar_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            Place();
        return false;
    }

private:
    void Place()
    {
        int grip = 0;
        for (const QSizeGrip* sizeGrip : bar_->findChildren<QSizeGrip*>(Qt::FindDirectChildrenOnly)) {
            if (!sizeGrip->isHidden())
                grip = sizeGrip->sizeHint().width();
        }
        // Never narrower than the fixed panels: on a narrow window they are
        // cut off at the bar's end rather than squeezed.
        const auto& widths = form::StatusBar().widths;
        const int fixed = std::accumulate(widths.begin(), widths.end(), 0);
        panels_->setGeometry(0, 0, std::max(fixed, bar_->width() - grip), bar_->height());
    }

    QStatusBar* bar_;
    QWidget* panels_;
};

} // namespace

StatusBarParts MakeStatusBar(QWidget* window)
{
    StatusBarParts parts;
    auto* bar = new QStatusBar(window);
    parts.bar = bar;
    const form::StatusBarDesign& design = form::StatusBar();
    bar->setObjectName(ToQString(design.name));
    // The bar uses the desktop's UI font, a size larger than the window's.
    QFont font = WindowFont();
    font.setPixelSize(form::StatusBarFont().pixels);
    bar->setFont(font);
    bar->setFixedHeight(design.height);
    bar->setSizeGripEnabled(true);
    bar->setFocusPolicy(Qt::NoFocus);
    // The window may be made narrower than the fixed panels; they are cut off.
    bar->setMinimumWidth(1);

    auto* container = new QWidget(bar);
    container->setObjectName(ToQString(design.panelsName));
    auto* row = new QHBoxLayout(container);
    row->setSpacing(0);
    // A pixel above the panels and two below them.
    row->setContentsMargins(0, 1, 0, 2);
    for (std::size_t i = 0; i < parts.panels.size(); ++i) {
        auto* panel = new QLabel(container);
        panel->setObjectName(ToQString(design.panelName) + QString::number(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setText(ToQString(design.texts[i]));
        if (i < design.widths.size()) {
            panel->setFixedWidth(design.widths[i]);
            row->addWidget(panel);
        } else {
            // Takes what the fixed panels leave, down to nothing.
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            row->addWidget(panel, 1);
        }
        parts.panels[i] = panel;
    }
    new PanelsPlacer(bar, container);
    return parts;
}

} // namespace greedy::ui
