#pragma once
// What the window tells a screen reader, heard as an assistive tool hears
// it: from the accessibility events Qt hands to the platform. The window
// says a sentence by showing a notification (ui/announcer), so a sentence is
// the name of a notification that appears.
//
// Qt passes events on only while an assistive tool listens, which the
// platform tells it; the listener tells Qt so for as long as it lives. Links
// Gui's private part (Qt6::GuiPrivate).

#include <QAccessible>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <stdexcept>

namespace greedy::testing {

class SpeechListener {
public:
    SpeechListener() : platform_(QGuiApplicationPrivate::platformIntegration()->accessibility())
    {
        if (platform_ == nullptr)
            throw std::runtime_error("the platform has no accessibility to listen to");
        platform_->setActive(true);
        Said().clear();
        QAccessible::installUpdateHandler(Hear);
    }
    ~SpeechListener()
    {
        QAccessible::installUpdateHandler(nullptr);
        platform_->setActive(false);
    }
    SpeechListener(const SpeechListener&) = delete;
    SpeechListener& operator=(const SpeechListener&) = delete;

    // The sentences said since the last call.
    QStringList Take()
    {
        QStringList said;
        said.swap(Said());
        return said;
    }

private:
    // Qt's update handler is a plain function, hence the one list.
    static QStringList& Said()
    {
        static QStringList said;
        return said;
    }

    static void Hear(QAccessibleEvent* event)
    {
        QAccessibleInterface* object = event->accessibleInterface();
        if (object != nullptr && event->type() == QAccessible::ObjectShow
            && object->role() == QAccessible::Notification)
            Said() << object->text(QAccessible::Name);
    }

    QPlatformAccessibility* platform_;
};

} // namespace greedy::testing
