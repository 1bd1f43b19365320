#include "host/CalculatorExportedData.h"

#include <QCoreApplication>

#include "host/QuandrelMessageBox.h"

bool QdImportExportedData(const QString& path, bool* applicationChosen) {
    if (applicationChosen)
        *applicationChosen = false;
    QuandrelMessageBox::information(
        QCoreApplication::translate("CalculatorExportedData",
                                    "Exported data files (.xqd) cannot be imported in this version:\n\"%1\"")
            .arg(path),
        QuandrelMessageBox::ProgramTitle(), QuandrelMessageBox::kWidth);
    return false;
}
