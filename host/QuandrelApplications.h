// Starting an application chosen on the key skin or in a menu, and the list
// of applications that the user interface may offer.
#pragma once

#include <QObject>
#include <QVariantList>

class QuandrelApplications : public QObject {
    Q_OBJECT
public:
    static constexpr int kApplicationCount = 20;

    explicit QuandrelApplications(QObject* parent = nullptr);

    // Starts application n (0 the launcher .. 19) when the calculator is
    // parked; a number outside the table is ignored. The launcher is
    // preceded by the auto-backup.
    void OnApplication(int n) const;
    // One flag per application number: true where the application is
    // installed and, for the landscape window, can run sideways. The
    // launcher is always offered.
    QVariantList LoadApplicationsList(bool isLandscape) const;
};
