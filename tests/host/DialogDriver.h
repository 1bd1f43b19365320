// Answers the desktop's modal dialogs as a test scripts them: a timer looks
// for the active modal widget, notes what it shows and applies the next
// step to it. A dialog without a step is rejected and counted, so a test
// fails instead of waiting for a user.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

namespace host_test {

class DialogDriver : public QObject {
public:
    struct Seen {
        QString kind; // "box", "file", or the dialog's class name
        QString text;
        QString title;
        int icon = 0;
        int buttons = 0;
        int width = 0;
        bool onTop = false;
    };
    using Step = std::function<void(QWidget*)>;

    DialogDriver() {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        timer.setInterval(2);
        connect(&timer, &QTimer::timeout, this, &DialogDriver::Poll);
        timer.start();
    }

    void Then(Step step) { steps.push_back(std::move(step)); }
    // A message box: press this button.
    void Answer(QMessageBox::StandardButton button) {
        Then([button](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                if (QAbstractButton* b = box->button(button)) {
                    b->click();
                    return;
                }
            static_cast<QDialog*>(w)->reject();
        });
    }
    // A file dialog: choose path and accept.
    void Choose(const QString& path) {
        Then([path](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog) {
                static_cast<QDialog*>(w)->reject();
                return;
            }
            // The name goes into the name field: a shown dialog whose field
            // has the focus ignores selectFile's name.
            const QFileInfo info(path);
            dialog->setDirectory(info.absolutePath());
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                name->setText(info.fileName());
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    void Cancel() {
        Then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    }

    std::vector<Seen> seen;
    int unexpected = 0;
    size_t StepsLeft() const { return steps.size(); }

private:
    void Poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        // A dialog is answered once, also when it comes back to the top
        // after a box of its own.
        for (const QPointer<QWidget>& done : handled)
            if (done == w)
                return;
        handled.push_back(w);
        Seen s;
        s.width = w->width();
        s.onTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        s.title = w->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            s.kind = "box";
            s.text = box->text();
            s.icon = box->icon();
            s.buttons = static_cast<int>(box->standardButtons());
        } else if (qobject_cast<QFileDialog*>(w)) {
            s.kind = "file";
        } else {
            s.kind = w->metaObject()->className();
        }
        seen.push_back(s);
        Step step;
        if (steps.empty()) {
            ++unexpected;
            step = [](QWidget* d) { static_cast<QDialog*>(d)->reject(); };
        } else {
            step = std::move(steps.front());
            steps.pop_front();
        }
        // Run from the dialog's own loop, not inside this timer's slot.
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, w, [target, step] {
            if (target)
                step(target);
        });
    }

    QTimer timer;
    std::vector<QPointer<QWidget>> handled;
    std::deque<Step> steps;
};

} // namespace host_test
