#pragma once

#include "documents/ui/FmQORWykazDokumentowBase.h"

#include <QString>

// The window of the lists of documents of any type, own ones or shops' copies.
class TFmQORWykazDokumentowDowolnegoTypu : public TFmQORWykazDokumentowBase
{
public:
    using TFmQORWykazDokumentowBase::TFmQORWykazDokumentowBase;

    QString PodajKluczWykazu() override { return QStringLiteral("Dokumenty/DowolnegoTypu"); }
};
