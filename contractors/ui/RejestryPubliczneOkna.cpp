#include "contractors/ui/RejestryPubliczneOkna.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/OknoMemo.h"
#include "contractors/PobieranieDanychRejestru.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

std::optional<QString> TRejestryPubliczneOkna::PodajNIP(const QString& tytul, const QString& uwaga)
{
    bool ok = false;
    const QString nip = QInputDialog::getText(QApplication::activeWindow(), tytul, uwaga, QLineEdit::Normal, {}, &ok);
    return ok ? std::optional<QString>(nip.trimmed()) : std::nullopt;
}

void TRejestryPubliczneOkna::Zainstaluj(TDmQORWDWykazy* wykazy)
{
    TUslugiKontrahenta::Biezace().RejestryPubliczne = std::make_shared<TRejestryPubliczneOkna>();
    wykazy->PobierzDaneRejestru = &PobierzDaneRejestru;
    ZarejestrujOknoMemo([](const QString& tytul, const QString& tekst, const QString& przycisk) {
        QDialog okno(QApplication::activeWindow());
        okno.setWindowTitle(tytul);
        auto* uklad = new QVBoxLayout(&okno);
        auto* pole = new QPlainTextEdit(tekst, &okno);
        pole->setObjectName(u"Memo"_s);
        pole->setReadOnly(true);
        uklad->addWidget(pole);
        auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Cancel, &okno);
        przyciski->addButton(przycisk, QDialogButtonBox::AcceptRole);
        QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
        QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
        uklad->addWidget(przyciski);
        okno.resize(560, 420);
        return okno.exec() == QDialog::Accepted;
    });
}
