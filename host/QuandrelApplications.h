// Starting an application chosen on the key skin or in a menu.
#pragma once

#include <QObject>

class QuandrelApplications : public QObject {
    Q_OBJECT
public:
    static constexpr int kApplicationCount = 20;

    explicit QuandrelApplications(QObject* parent = nullptr);

    // Starts application n (0 the launcher .. 19) when the calculator is
    // parked; a number outside the table is ignored.
    void OnApplication(int n) const;
};
