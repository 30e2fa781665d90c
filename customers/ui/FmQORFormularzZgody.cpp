/*
 * Lets the user edit one consent, using a single text box for the current text, a new text being
 * written and the earlier versions. The constructor loads the current text and the codes of
 * earlier versions, then PokazWidok fills the box to match the checked option. Accepted input goes
 * from AkceptujKontrolke into the consent object, so an unfinished new text is kept there while
 * another view is open. CzyMoznaZapisac decides whether changes are allowed, and SprawdzPoprawnosc
 * stops a save whose new text is blank or unchanged.
 */
#include "customers/ui/FmQORFormularzZgody.h"

#include "config/DmQORWDWykazy.h"
#include "customers/DmQORZgoda.h"
#include "customers/ui/KontrolkiOkienZgod.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MemoTylkoDoOdczytu.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace FmQORFormularzZgody_detail
{

constexpr int PrawoZgod = 260;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmZg_001"_s, id, domyslny);
}

// A button can stay checked while disabled. Such a button does not count, so a view that is not on
// offer is not taken as the selected one.
bool Wybrana(const QRadioButton* rb)
{
    return rb->isEnabled() && rb->isChecked();
}

} // namespace FmQORFormularzZgody_detail

namespace formularzZgody = FmQORFormularzZgody_detail;

TFmQORFormularzZgody::TFmQORFormularzZgody(QWidget* owner, TDmQORZgoda* zgoda)
    : TFmQORFormularzElementu(owner, zgoda)
{
    using formularzZgody::Tekst;
    setObjectName(u"FmQORFormularzZgody"_s);
    QWidget* obszar = PodajObszar();
    const auto etykieta = [obszar](const char* nazwa, const QString& tekst, int x, int y) {
        return UtworzEtykiete(obszar, nazwa, tekst, x, y);
    };
    // QPlainTextEdit has no signal for finished editing, so these boxes report through PoWyjsciu
    // instead of PowiazZmiane, which the other inputs use.
    const auto memo = [&](const char* nazwa, int x, int y, int w, int h, int dlugosc) {
        auto* m = new TMemoZWyjsciem(obszar);
        m->UstawMaksDlugosc(dlugosc);
        m->setObjectName(QString::fromLatin1(nazwa));
        m->setGeometry(x, y, w, h);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->PoWyjsciu = [this, m] { ZmianaKontrolki(m); };
        return m;
    };
    // adjustSize must run here, because the position of the next option is computed from this
    // one's right edge.
    const auto opcja = [&](const char* nazwa, const QString& tekst, int x, int y) {
        auto* r = new QRadioButton(tekst, obszar);
        r->setObjectName(QString::fromLatin1(nazwa));
        r->move(x, y);
        r->adjustSize();
        PowiazZmiane(r);
        return r;
    };
    LblNazwa = etykieta("LblNazwa", Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), 8, 12);
    EdNazwa = new QLineEdit(obszar);
    EdNazwa->setObjectName(u"EdNazwa"_s);
    EdNazwa->setMaxLength(60);
    EdNazwa->setGeometry(90, 8, 560, 23);
    PowiazZmiane(EdNazwa);
    LblKomentarz = etykieta("LblKomentarz", Tekst(u"LblKomenCaption"_s, u"Komentarz:"_s), 8, 40);
    MemKomentarz = memo("MemKomentarz", 90, 38, 656, 87, 255);
    LblWersja = etykieta("LblWersja", Tekst(u"LblWersjCaption"_s, u"Wersja tekstu:"_s), 8, 138);
    // Each option starts where the text before it ends, whatever the font.
    RbAktualna = opcja("RbAktualna", Tekst(u"RbAktualCaption"_s, u"AKTUALNA"_s),
                       std::max(90, LblWersja->geometry().right() + 8), 136);
    RbNowa = opcja("RbNowa", Tekst(u"RbNowaCaption"_s, u"NOWA (zmiana tekstu)"_s),
                   RbAktualna->geometry().right() + 24, 136);
    RbStara = opcja("RbStara", Tekst(u"RbStaraCaption"_s, u"PRZEGLĄDANIE WCZEŚNIEJSZYCH WERSJI"_s),
                    RbNowa->geometry().right() + 24, 136);
    // Both code labels start at the x of the option they belong to, so they stay under it when a
    // longer caption pushes the options to the right.
    LblKodWersjiAktualnej = etykieta("LblKodWersjiAktualnej", Tekst(u"LblKodWeCaption"_s, u"Kod wersji:"_s),
                                     RbAktualna->x(), 168);
    EdKodWersjiAktualnej = new QLineEdit(obszar);
    EdKodWersjiAktualnej->setObjectName(u"EdKodWersjiAktualnej"_s);
    EdKodWersjiAktualnej->setGeometry(LblKodWersjiAktualnej->geometry().right() + 8, 164, 180, 23);
    LblKodWersjiStarej = etykieta("LblKodWersjiStarej", Tekst(u"LblKodWeCaption_00001"_s, u"Kod wersji:"_s),
                                  RbStara->x(), 168);
    CbKodWersjiStarej = new QComboBox(obszar);
    CbKodWersjiStarej->setObjectName(u"CbKodWersjiStarej"_s);
    CbKodWersjiStarej->setGeometry(LblKodWersjiStarej->geometry().right() + 8, 164, 200, 23);
    PowiazZmiane(CbKodWersjiStarej);
    LblTekst = etykieta("LblTekst", Tekst(u"LblTekstCaption"_s, u"Tekst:"_s), 8, 198);
    MemTekst = memo("MemTekst", 90, 196, 656, 307, 25500);
    LblNazwa->setBuddy(EdNazwa);
    LblKomentarz->setBuddy(MemKomentarz);
    LblTekst->setBuddy(MemTekst);
    LblKodWersjiStarej->setBuddy(CbKodWersjiStarej);
    setTabOrder(EdNazwa, MemKomentarz);
    setTabOrder(MemKomentarz, RbAktualna);
    setTabOrder(RbAktualna, RbNowa);
    setTabOrder(RbNowa, RbStara);
    setTabOrder(RbStara, EdKodWersjiAktualnej);
    setTabOrder(EdKodWersjiAktualnej, CbKodWersjiStarej);
    setTabOrder(CbKodWersjiStarej, MemTekst);
    Image->move(706, 4);
    // The floor of 754 by 511 holds the large text box with a margin of 8: 90 + 656 + 8 and 196 +
    // 307 + 8. A wider row of options raises the width, so RbStara ending at 800 gives 808.
    obszar->setMinimumSize(std::max(754, RbStara->geometry().right() + 8), 511);

    TDmQORZgoda& z = PodajZgode();
    if (z.CzyNowy()) {
        // A new consent has no stored text to show, so writing a new one is the sole choice.
        // RbNowa is enabled here without asking CzyMoznaZapisac.
        RbAktualna->setEnabled(false);
        RbStara->setEnabled(false);
        RbNowa->setEnabled(true);
        RbNowa->setChecked(true);
        LblKodWersjiAktualnej->setVisible(false);
        EdKodWersjiAktualnej->setVisible(false);
    } else {
        // TekstAktualny stays unchanged afterwards: it refills the current view and is what
        // SprawdzPoprawnosc compares a new text with. The new text starts as a copy of it, so the
        // user edits the wording in force instead of starting from an empty box.
        TekstAktualny = TDmQORZgoda::PodajTekstWersji(Wykazy, z.PodajWersje(), z.PodajId(), -1);
        z.UstawNowyTekst(TekstAktualny);
        EdKodWersjiAktualnej->setText(z.PodajWersje());
        QStringList wersje;
        TDmQORZgoda::PodajWersjeTekstu(Wykazy, wersje, z.PodajId(), -1);
        // The current version must not be offered as an earlier one. lastIndexOf gives -1 when the
        // code is not in the list, and the list is then left as it is.
        const qsizetype biezaca = wersje.lastIndexOf(z.PodajWersje().trimmed());
        if (biezaca >= 0)
            wersje.removeAt(biezaca);
        CbKodWersjiStarej->addItems(wersje);
        // Preselects the last code. For an empty list this is -1, which Qt takes as no selection,
        // and RbStara is disabled below.
        CbKodWersjiStarej->setCurrentIndex(int(wersje.size()) - 1);
        RbNowa->setEnabled(CzyMoznaZapisac());
        RbStara->setEnabled(!wersje.isEmpty());
        RbAktualna->setEnabled(true);
        RbAktualna->setChecked(true);
        // Read-only, not disabled, so the code can still be selected and copied; click focus keeps
        // it out of the Tab order.
        EdKodWersjiAktualnej->setReadOnly(true);
        EdKodWersjiAktualnej->setFocusPolicy(Qt::ClickFocus);
    }
    LblKodWersjiStarej->setVisible(false);
    CbKodWersjiStarej->setVisible(false);
    // Widok starts as Zaden, so unless the view has been applied already, this call fills the text
    // box for the option checked above.
    PokazWidok();
}

TDmQORZgoda& TFmQORFormularzZgody::PodajZgode() const
{
    // The cast holds because the constructor accepts nothing but a TDmQORZgoda and hands that same
    // object to the base class.
    return *static_cast<TDmQORZgoda*>(Element);
}

// The name, the comment and the new-version option of an existing consent are all locked by this
// one answer, so a further condition belongs here and not in the separate handlers.
bool TFmQORFormularzZgody::CzyMoznaZapisac()
{
    return !PodajZgode().CzyCentralna() &&
           Element->PodajBazeDanych()->GetUprawnienia().Contains(formularzZgody::PrawoZgod);
}

void TFmQORFormularzZgody::PokazWidok()
{
    using formularzZgody::Wybrana;
    TWidok widok = TWidok::Zaden;
    if (Wybrana(RbAktualna))
        widok = TWidok::Aktualna;
    else if (Wybrana(RbNowa))
        widok = TWidok::Nowa;
    else if (Wybrana(RbStara))
        widok = TWidok::Stara;
    const QString kodStarej = CbKodWersjiStarej->currentText();
    // The memo keeps what is typed until the view really changes.
    if (widok == TWidok::Zaden ||
        (widok == Widok && (widok != TWidok::Stara || kodStarej == KodStarejWidocznej)))
        return;
    // Widok and KodStarejWidocznej record what the box shows. Going from an earlier version to the
    // current one and back reloads the text even for the same code, since Widok differs; within
    // the earlier versions only another code does.
    Widok = widok;
    TDmQORZgoda& z = PodajZgode();
    const bool aktualna = widok == TWidok::Aktualna, stara = widok == TWidok::Stara;
    LblKodWersjiAktualnej->setVisible(aktualna);
    EdKodWersjiAktualnej->setVisible(aktualna);
    LblKodWersjiStarej->setVisible(stara);
    CbKodWersjiStarej->setVisible(stara);
    UstawMemoTylkoDoOdczytu(*MemTekst, widok != TWidok::Nowa);
    // Leaving the new-version view clears this flag, but the text already accepted stays in the
    // consent and is put back by the last branch below.
    z.NowaWersja = widok == TWidok::Nowa;
    if (aktualna) {
        MemTekst->setPlainText(TekstAktualny);
    } else if (stara) {
        KodStarejWidocznej = kodStarej;
        MemTekst->setPlainText(TDmQORZgoda::PodajTekstWersji(Wykazy, kodStarej, z.PodajId(), -1));
    } else {
        MemTekst->setPlainText(z.PodajNowyTekst());
    }
}

// MemTekst is accepted only while RbNowa is selected. In the other views the box holds a stored
// version, which would otherwise overwrite the new text.
void TFmQORFormularzZgody::AkceptujKontrolke(QWidget* kontrolka)
{
    TDmQORZgoda& z = PodajZgode();
    if (kontrolka == EdNazwa && CzyMoznaZapisac())
        z.UstawNazwe(EdNazwa->text());
    else if (kontrolka == MemKomentarz && CzyMoznaZapisac())
        z.UstawKomentarz(MemKomentarz->toPlainText());
    else if (kontrolka == RbAktualna || kontrolka == RbNowa || kontrolka == RbStara ||
             kontrolka == CbKodWersjiStarej)
        PokazWidok();
    else if (kontrolka == MemTekst && formularzZgody::Wybrana(RbNowa))
        z.UstawNowyTekst(MemTekst->toPlainText());
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

// MemTekst is left out because PokazWidok controls its content. A locked comment becomes read-only
// and is not disabled, so a long one can still be scrolled.
void TFmQORFormularzZgody::DostosujKontrolke(QWidget* kontrolka)
{
    const bool zmiany = CzyMoznaZapisac();
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(PodajZgode().PodajNazwe());
        EdNazwa->setEnabled(zmiany);
    } else if (kontrolka == MemKomentarz) {
        MemKomentarz->setPlainText(PodajZgode().PodajKomentarz());
        UstawMemoTylkoDoOdczytu(*MemKomentarz, !zmiany);
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

// Moves the focus past controls that do not matter in the current view. From any option, forward
// leads to the list of codes when earlier versions are selected and otherwise to the text;
// backward leads to the comment. Going back from the text returns to the checked option, or to the
// code list when that is showing. With no target set, the base class decides.
bool TFmQORFormularzZgody::ObsluzPrzejscie(QWidget* kontrolka, bool naprzod)
{
    using formularzZgody::Wybrana;
    QWidget* cel = nullptr;
    if (kontrolka == RbAktualna || kontrolka == RbNowa || kontrolka == RbStara)
        cel =
            naprzod ? (Wybrana(RbStara) ? static_cast<QWidget*>(CbKodWersjiStarej) : MemTekst) : MemKomentarz;
    else if (kontrolka == CbKodWersjiStarej && !naprzod && RbStara->isEnabled())
        cel = RbStara;
    else if (kontrolka == MemTekst && !naprzod)
        cel = Wybrana(RbAktualna)              ? static_cast<QWidget*>(RbAktualna)
              : Wybrana(RbNowa)                ? static_cast<QWidget*>(RbNowa)
              : CbKodWersjiStarej->isVisible() ? static_cast<QWidget*>(CbKodWersjiStarej)
                                               : MemKomentarz;
    if (cel == nullptr)
        return TFmQORFormularzElementu::ObsluzPrzejscie(kontrolka, naprzod);
    cel->setFocus();
    return true;
}

void TFmQORFormularzZgody::SprawdzPoprawnosc()
{
    using formularzZgody::Tekst;
    TFmQORFormularzElementu::SprawdzPoprawnosc();
    TDmQORZgoda& z = PodajZgode();
    // A change of name or comment alone is saved without looking at the text.
    if (!z.CzyNowaWersjaTekstu())
        return;
    // The helper throws after its message, so nothing after a call to it runs and the save is
    // broken off with the focus in the text.
    const auto odmowa = [this](const QString& tekst, const QString& tytul) {
        TxTools::MsgBox(tekst, tytul, TxTools::mbOK | TxTools::mbIconWarning);
        MemTekst->setFocus();
        throw EQORPrzerwanie();
    };
    // Trimming makes a text of spaces and line breaks count as empty.
    if (z.PodajNowyTekst().trimmed().isEmpty())
        odmowa(Tekst(u"MFoSprawdzPTxToolsMsgBox"_s,
                     u"Nie wpisano tekstu zgody.\r\nNie można zapisać zgody bez tekstu."_s),
               Tekst(u"MFoSprawdzPTxToolsMsgBox_00001"_s, u"Brak tekstu"_s));
    // This comparison does not trim, so one added space already makes a different text. A new
    // consent is exempt, having no stored text to compare with.
    if (!z.CzyNowy() && z.PodajNowyTekst() == TekstAktualny)
        odmowa(
            Tekst(u"MFoSprawdzPTxToolsMsgBox_00002"_s,
                  u"Nie zmieniono tekstu zgody.\r\nNie można zapisać nowej wersji z identycznym tekstem."_s),
            Tekst(u"MFoSprawdzPTxToolsMsgBox_00003"_s, u"Tekst bez zmian"_s));
}

void TFmQORFormularzZgody::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"ZgodaOsobyFizycznej"_s;
    nakladka = PodajZgode().CzyAktywna() ? QString() : u"ElementUsuniety"_s;
}

void TFmQORFormularzZgody::DostosujFormularz()
{
    using formularzZgody::Tekst;
    TDmQORZgoda& z = PodajZgode();
    if (z.CzyNowy()) {
        setWindowTitle(Tekst(u"TFmQORFoDostosujstr"_s, u"Nowa zgoda od osób fizycznych"_s));
        return;
    }
    // With the default wording, consent 12 that is both imposed and deleted reads "Zgoda od osób
    // fizycznych [12] NARZUCONY Z CENTRALI USUNIĘTA".
    QString tytul = Tekst(u"TFmQORFoDostosujstr_00001"_s, u"Zgoda od osób fizycznych ["_s) +
                    QString::number(z.PodajId()) + u']';
    if (z.CzyCentralna())
        tytul += Tekst(u"TFmQORFoDostosujstr_00002"_s, u" NARZUCONY Z CENTRALI"_s);
    if (!z.CzyAktywna())
        tytul += Tekst(u"TFmQORFoDostosujstr_00003"_s, u" USUNIĘTA"_s);
    setWindowTitle(tytul);
}
