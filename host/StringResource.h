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

    // The text of message n as a table built now gives it, translating only
    // that row: for a caller that needs one text (a table translates all
    // two hundred rows).
    static QString message(int number);

    // The text of message n in one of the calculator's languages (its
    // numbers: 0 German, 1 English, 2 Spanish, 3 French, 4 Finnish) from
    // this shell's catalogue of that language, whatever the installed
    // translator speaks: for the boxes that answer for the calculator's
    // application. English for another number or a text without a
    // translation; a null text for a number without a row.
    static QString messageInCalculatorLanguage(int number, int language);

private:
    std::array<QString, kRowCount> texts;
};
