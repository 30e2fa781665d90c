/*
 * Edits one payment form by moving values between four controls and the record behind the window.
 * DostosujKontrolke carries a value from the record to its control and AkceptujKontrolke carries
 * it back; both handle one control per call and then hand it to the base class. Right 1 governs
 * both directions: without it the controls are disabled and nothing is written to the record. The
 * type box uses its row index as the type number, so its order is part of the data.
 */
#include "devices/ui/FmQORFormularzFormyPlatnosci.h"

#include "config/DmQORWDWykazy.h"
#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace FmQORFormularzFormyPlatnosci_detail
{

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmFP"_s, id, domyslny);
}

} // namespace FmQORFormularzFormyPlatnosci_detail

namespace ffp = FmQORFormularzFormyPlatnosci_detail;

TFmQORFormularzFormyPlatnosci::TFmQORFormularzFormyPlatnosci(QWidget* owner, TDmQORFormaPlatnosciKASIX* forma)
    : TFmQORFormularzElementu(owner, forma)
{
    setObjectName(u"FmQORFormularzFormyPlatnosci"_s);
    QWidget* obszar = PodajObszar();
    LblNazwa = new QLabel(ffp::Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), obszar);
    LblNazwa->setObjectName(u"LblNazwa"_s);
    LblNazwa->move(8, 16);
    LblNazwa->adjustSize();
    LblTyp = new QLabel(ffp::Tekst(u"LblTypCaption"_s, u"Typ:"_s), obszar);
    LblTyp->setObjectName(u"LblTyp"_s);
    LblTyp->move(8, 40);
    LblTyp->adjustSize();
    EdNazwa = new QLineEdit(obszar);
    EdNazwa->setObjectName(u"EdNazwa"_s);
    // The limit is the record's own constant, so the edit accepts no more characters than that
    // constant allows.
    EdNazwa->setMaxLength(TDmQORFormaPlatnosciKASIX::DlugoscNazwy);
    EdNazwa->setGeometry(64, 12, 289, 21);
    LblNazwa->setBuddy(EdNazwa);
    PowiazZmiane(EdNazwa);
    CbTyp = new QComboBox(obszar);
    CbTyp->setObjectName(u"CbTyp"_s);
    QStringList typy;
    // Types 0 to 6 are added in ascending order because the row index is later stored as the type:
    // the fourth row is type 3.
    for (int t = 0; t <= 6; ++t)
        typy << PodajTekstTypuFormyPlatnosci(t);
    // One translated text holds the whole list, a type per line. A translation has to keep the
    // same number of lines in the same order, or a chosen row would store a different type.
    CbTyp->addItems(ffp::Tekst(u"CbTypItems"_s, typy.join(u'\n')).split(u'\n'));
    CbTyp->setGeometry(64, 36, 289, 21);
    PowiazZmiane(CbTyp);
    CbReszta = new QCheckBox(ffp::Tekst(u"CbResztaCaption"_s, u"Reszta dozwolona"_s), obszar);
    CbReszta->setObjectName(u"CbReszta"_s);
    CbReszta->move(64, 64);
    CbReszta->adjustSize();
    PowiazZmiane(CbReszta);
    CbAutoryzacja = new QCheckBox(ffp::Tekst(u"CbAutoryCaption_00001"_s, u"Wymagana autoryzacja"_s), obszar);
    CbAutoryzacja->setObjectName(u"CbAutoryzacja"_s);
    CbAutoryzacja->move(64, 88);
    CbAutoryzacja->adjustSize();
    PowiazZmiane(CbAutoryzacja);
    setTabOrder(EdNazwa, CbTyp);
    setTabOrder(CbTyp, CbReszta);
    setTabOrder(CbReszta, CbAutoryzacja);
    Image->setGeometry(0, 64, 17, 17);
    obszar->setMinimumSize(368, 112);
}

// The constructor accepts only this record type, which is what the unchecked cast relies on.
TDmQORFormaPlatnosciKASIX& TFmQORFormularzFormyPlatnosci::PodajFormePlatnosci() const
{
    return *static_cast<TDmQORFormaPlatnosciKASIX*>(Element);
}

bool TFmQORFormularzFormyPlatnosci::CzyMoznaZapisac()
{
    return Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(1);
}

void TFmQORFormularzFormyPlatnosci::AkceptujKontrolke(QWidget* kontrolka)
{
    // The right is checked again here and not left to the disabled controls, so a call made
    // without it leaves the record untouched. The base class still gets the control either way.
    if (CzyMoznaZapisac()) {
        TDmQORFormaPlatnosciKASIX& forma = PodajFormePlatnosci();
        if (kontrolka == EdNazwa)
            forma.UstawNazwe(EdNazwa->text());
        else if (kontrolka == CbTyp && CbTyp->currentIndex() >= 0)
            forma.UstawTyp(CbTyp->currentIndex());
        else if (kontrolka == CbReszta)
            forma.UstawResztaDozwolona(CbReszta->isChecked());
        else if (kontrolka == CbAutoryzacja)
            forma.UstawWymaganaAutoryzacja(CbAutoryzacja->isChecked());
    }
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzFormyPlatnosci::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORFormaPlatnosciKASIX& forma = PodajFormePlatnosci();
    // Read once per call, so the control's enabled state follows the same right that
    // AkceptujKontrolke checks before writing.
    const bool zmiany = CzyMoznaZapisac();
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(forma.PodajNazwe());
        EdNazwa->setEnabled(zmiany);
    } else if (kontrolka == CbTyp) {
        CbTyp->setCurrentIndex(forma.PodajTyp());
        CbTyp->setEnabled(zmiany);
    } else if (kontrolka == CbReszta) {
        CbReszta->setChecked(forma.CzyResztaDozwolona());
        CbReszta->setEnabled(zmiany);
    } else if (kontrolka == CbAutoryzacja) {
        CbAutoryzacja->setChecked(forma.CzyWymaganaAutoryzacja());
        CbAutoryzacja->setEnabled(zmiany);
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzFormyPlatnosci::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"Waluta"_s;
    // Cleared explicitly so that no overlay passed in by the caller stays on the icon.
    nakladka.clear();
}

void TFmQORFormularzFormyPlatnosci::DostosujFormularz()
{
    TDmQORFormaPlatnosciKASIX& forma = PodajFormePlatnosci();
    // A new form has the plain title; a stored one shows its id in brackets, for example "Forma
    // płatności Kasix [5]".
    setWindowTitle(forma.CzyNowy() ? ffp::Tekst(u"str"_s, u"Nowa forma płatności Kasix"_s)
                                   : ffp::Tekst(u"str_00001"_s, u"Forma płatności Kasix ["_s) +
                                         QString::number(forma.PodajId()) + u']');
}
