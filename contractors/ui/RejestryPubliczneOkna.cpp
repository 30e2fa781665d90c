#include "contractors/ui/RejestryPubliczneOkna.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/PobieranieDanychRejestru.h"

#include <QApplication>
#include <QInputDialog>

using namespace Qt::StringLiterals;

std::optional<QString> TRejestryPubliczneOkna::PodajNIP(const QString& tytul, const QString& uwaga)
{
    bool ok = false;
    const QString nip =
        QInputDialog::getText(QApplication::activeWindow(), tytul, uwaga, QLineEdit::Normal, {}, &ok);
    return ok ? std::optional<QString>(nip.trimmed()) : std::nullopt;
}

void TRejestryPubliczneOkna::Zainstaluj(TDmQORWDWykazy* wykazy)
{
    TUslugiKontrahenta::Biezace().RejestryPubliczne = std::make_shared<TRejestryPubliczneOkna>();
    wykazy->PobierzDaneRejestru = &PobierzDaneRejestru;
}
