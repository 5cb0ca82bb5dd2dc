#pragma once
// A list box with a fixed item height. Appends and emptyings are collected
// and applied together by Flush, reusing the items already there, so that a
// new terrain costs one insertion instead of 256.

#include <QListWidget>
#include <QStringList>

namespace greedy::ui {

class ListBox final : public QListWidget {
    Q_OBJECT
public:
    ListBox(const QString& name, int itemHeight, QWidget* parent);

    void Append(const QString& text) { pending_.append(text); }
    void Empty()
    {
        emptied_ = true;
        pending_.clear();
    }
    void Flush();

private:
    bool emptied_ = false;
    QStringList pending_;
};

} // namespace greedy::ui
