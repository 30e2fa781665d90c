/*
 * Carries one bank record between its object and three edits, in both directions.
 * DostosujKontrolke copies a value from the record into its edit and AkceptujKontrolke copies the
 * edited text back, so the record holds the state and the edits merely show it. Both ask
 * CzyMoznaZapisac first: when changes are barred, the edits are greyed and the record is left
 * untouched. Both then hand the control on to the base class, whose own handling runs either way.
 */
#include "contractors/ui/FmQORFormularzBanku.h"

#include "contractors/BankiZCentrali.h"
#include "contractors/DmQORBank.h"
#include "platform/korvel/MLgTools.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORFormularzBanku_detail
{

const QString Sekcja = u"QorWyDok_FQorFmBa"_s;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

} // namespace FmQORFormularzBanku_detail

namespace formularzBanku = FmQORFormularzBanku_detail;

TFmQORFormularzBanku::TFmQORFormularzBanku(QWidget* owner, TDmQORBank* bank)
    : TFmQORFormularzElementu(owner, bank)
{
    setObjectName(u"FmQORFormularzBanku"_s);
    setWindowTitle(formularzBanku::Tekst(u"Caption"_s, u"Bank"_s));
    QWidget* obszar = PodajObszar();
    // Captions come from translations, so a label takes its size from its text instead of a fixed
    // width.
    const auto etykieta = [&](const char* nazwa, const QString& tekst, int x, int y) {
        auto* l = new QLabel(tekst, obszar);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    // The length limit counts typed characters, blanks included: the clearing number's 8 leave
    // room for seven digits and one blank. PowiazZmiane ties the edit to the base form's change
    // handling.
    const auto pole = [&](const char* nazwa, int dlugosc, int x, int y, int szerokosc) {
        auto* e = new QLineEdit(obszar);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMaxLength(dlugosc);
        e->setGeometry(x, y, szerokosc, 23);
        PowiazZmiane(e);
        return e;
    };
    LblNazwa = etykieta("LblNazwa", formularzBanku::Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), 4, 12);
    EdNazwa = pole("EdNazwa", 255, 54, 8, 499);
    LblAdres = etykieta("LblAdres", formularzBanku::Tekst(u"LblAdresCaption"_s, u"Adres:"_s), 4, 36);
    EdAdres = pole("EdAdres", 255, 54, 32, 499);
    LblNrRozliBank = etykieta("LblNrRozliBank", u"Numer rozliczeniowy banku:"_s, 4, 60);
    // The label's font may be wider than the form was drawn for: the edit starts where the label ends.
    EdNrRozliBank = pole("EdNrRozliBank", 8, std::max(173, LblNrRozliBank->geometry().right() + 8), 56, 76);
    // The sort code is kept as a number: the edit takes the digits and blanks it can keep, and no zero before
    // another digit, which the number would drop.
    EdNrRozliBank->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[ ]*(0[ ]*|[1-9][0-9 ]*)?"_s), EdNrRozliBank));
    LblNazwa->setBuddy(EdNazwa);
    LblAdres->setBuddy(EdAdres);
    Image->move(562, 8);
    obszar->setMinimumSize(602, 114);
    // Asked once while the window is built, after the base constructor has run, since Wykazy is
    // used here. CzyMoznaZapisac runs for every control refreshed or accepted and reuses the kept
    // answer.
    NarzuconeZCentrali = CzyBankiNarzuconeZCentrali(Wykazy);
}

TDmQORBank& TFmQORFormularzBanku::PodajBank() const
{
    // The cast holds because the constructor takes a TDmQORBank and hands that same object to the
    // base as its element.
    return *static_cast<TDmQORBank*>(Element);
}

bool TFmQORFormularzBanku::CzyMoznaZapisac()
{
    return CzyMoznaZmieniacBanki(Wykazy, NarzuconeZCentrali);
}

void TFmQORFormularzBanku::AkceptujKontrolke(QWidget* kontrolka)
{
    if (CzyMoznaZapisac()) {
        if (kontrolka == EdNazwa)
            PodajBank().UstawNazwe(EdNazwa->text());
        else if (kontrolka == EdAdres)
            PodajBank().UstawAdres(EdAdres->text());
        else if (kontrolka == EdNrRozliBank)
            PodajBank().UstawNrRozliBank(EdNrRozliBank->text());
    }
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzBanku::DostosujKontrolke(QWidget* kontrolka)
{
    const bool zmiany = CzyMoznaZapisac();
    if (kontrolka == EdNazwa)
        EdNazwa->setText(PodajBank().PodajNazwe());
    else if (kontrolka == EdAdres)
        EdAdres->setText(PodajBank().PodajAdres());
    else if (kontrolka == EdNrRozliBank)
        EdNrRozliBank->setText(PodajBank().PodajNrRozliBank());
    // Other controls may pass through here too; their enabled state is left to the base class.
    if (kontrolka == EdNazwa || kontrolka == EdAdres || kontrolka == EdNrRozliBank)
        kontrolka->setEnabled(zmiany);
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzBanku::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"Bank"_s;
    nakladka = PodajBank().CzyAktywny() ? QString() : u"ElementUsuniety"_s;
}

void TFmQORFormularzBanku::DostosujFormularz()
{
    // A stored bank with id 12 is titled "Bank [12]"; a new one gets a title without an id.
    setWindowTitle(PodajBank().CzyNowy()
                       ? formularzBanku::Tekst(u"TFmQORFoDostosujstr"_s, u"Nowy bank"_s)
                       : formularzBanku::Tekst(u"TFmQORFoDostosujstr_00001"_s, u"Bank ["_s) +
                             QString::number(PodajBank().PodajId()) + u']');
}
