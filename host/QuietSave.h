// The save into the open document once the user has paused: after each
// key, click or tap that reaches the program, the state is written when a
// few seconds have passed without another and the calculator rests in its
// idle wait, never while it computes. A program that ends without its own
// quit (a crash, a kill, a power cut) then loses at most those seconds.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QuietSave : public QObject {
    Q_OBJECT
public:
    // How long the input must rest before the save.
    static constexpr int kQuietMs = 3000;

    // save writes the state and answers whether it could be tried now
    // (false: the calculator works, try again later).
    explicit QuietSave(std::function<bool()> save, QObject* parent = nullptr);
    ~QuietSave() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Look();

    std::function<bool()> save;
    QTimer timer;
    QElapsedTimer sinceInput;
    // Input came after the last save.
    bool pending = false;
};
