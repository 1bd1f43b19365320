#include "host/QuandrelData.h"

#include "host/QuandrelMessageBox.h"
#include "host/StringResource.h"

QuandrelData::QuandrelData(QObject* parent) : QObject(parent) {}

QString QuandrelData::getMessage(int n) const { return strings.getMessage(n); }

QString QuandrelData::getProgramTitle() const { return QuandrelMessageBox::ProgramTitle(); }
