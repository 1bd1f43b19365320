// The desktop shell's own user-interface texts by message number: menu
// titles and items, window and status texts, message-box texts, file-dialog
// filters, soft-key labels, document names and web addresses. The texts are
// English in the code; each translatable one passes through the installed
// translator (context "QObject") once, when a table is built, so a table
// speaks the language chosen at start-up. Build one where texts are needed
// and drop it after use; the QML data object keeps one for its whole life.
#pragma once

#include <QObject>
#include <QString>

#include <array>

class StringResource : public QObject {
    Q_OBJECT
public:
    static constexpr int kRowCount = 200;

    explicit StringResource(QObject* parent = nullptr);
    ~StringResource() override;

    // The text of message n; a null text for a number without a row (rows
    // 85 and 203 exist and are empty).
    QString getMessage(int number) const;

private:
    std::array<QString, kRowCount> texts;
};
