#pragma once
// The window's fixed controls made from their design on a bare content
// widget, without the window around them: for tests of what the output
// adapter does with the controls, untouched by the window's handlers.

#include "ui/form_design.h"
#include "ui/window_outputs.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace greedy::testing {

struct DesignedControls {
    DesignedControls() : content(std::make_unique<QWidget>())
    {
        // The design's top rows name their parent by the window content's name.
        content->setObjectName(ui::ToQString(form::Window().content));
        controls = ui::OutputControlsOf(ui::BuildFixedControls(content.get(), form::Controls()));
    }

    std::unique_ptr<QWidget> content;
    ui::OutputControls controls; // without the board and the status panels
};

} // namespace greedy::testing
