#include "host/QuandrelApplications.h"

#include "host/CalculatorPort.h"
#include "host/QuandrelFile.h"
#include "host/Singleton.h"

QuandrelApplications::QuandrelApplications(QObject* parent) : QObject(parent) {}

void QuandrelApplications::OnApplication(int n) const {
    if (n < 0 || n >= kApplicationCount) return;
    CalculatorPort& port = TheCalculatorPort();
    if (!port.IsInKitIdleFunction()) return;
    if (n == 0) Singleton<QuandrelFile>::Instance()->AutoBackup();
    port.BuiltinExecute(n);
}
