/*
 * Edits the settings used when contractor data is imported from CEIDG, GUS and the VAT payer list.
 * EdytujKonfiguracjeImportuKontr loads them into Konfiguracja, DostosujWszystkieKontrolki copies
 * them to the controls, and AkceptujWszystkieKontrolki copies them back. They are stored after the
 * window closes, and only when its result is 1. The buttons that restore defaults change just the
 * text of the two access fields, so leaving the window without OK discards that too.
 */
#include "contractors/ui/FmQORWDKonfImpKontr.h"

#include "contractors/QORKonfImpKontr.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORWDKonfImpKontr_detail
{

const QString Sekcja = u"QorWyDok_FQorKImK_001"_s;

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), domyslny);
}

QLabel* Naglowek(const QString& tekst, QWidget* rodzic)
{
    auto* l = new QLabel(tekst, rodzic);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The address serves both as link target and as visible text. The label receives rich text, so
// markup characters in either string would be interpreted. With external links enabled, Qt opens
// the address itself and linkActivated is not emitted.
QLabel* Link(const QString& opis, const QString& adres, QWidget* rodzic)
{
    auto* l = new QLabel(opis + u" <a href=\""_s + adres + u"\">"_s + adres + u"</a>"_s, rodzic);
    l->setOpenExternalLinks(true);
    return l;
}

} // namespace FmQORWDKonfImpKontr_detail

using namespace FmQORWDKonfImpKontr_detail;

// Layout rows appear in the order of the calls below, so moving a block moves it on screen. The
// controls stay unfilled here; values arrive with DostosujWszystkieKontrolki.
TFmQORWDKonfImpKontr::TFmQORWDKonfImpKontr(QWidget* owner, TDmQORWDWykazy* wykazy)
    : TFmQORWDDlgBase(owner), Konfiguracja(std::make_unique<TQORKonfImpKontr>(wykazy))
{
    setWindowTitle(Tekst("Caption", u"Import danych kontrahenta"_s));
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(10, 8, 10, 8);

    auto* gora = new QFormLayout;
    CbKolejnoscSzukania = new QComboBox(PodajObszar());
    CbKolejnoscSzukania->setObjectName(u"CbKolejnoscSzukania"_s);
    // Item positions carry meaning: index 0 is stored as the order {0, 1} and index 1 as {1, 0}.
    // Reordering the items would require changing both conversion methods.
    CbKolejnoscSzukania->addItems({u"CEIDG, GUS"_s, u"GUS, CEIDG"_s});
    gora->addRow(Tekst("LblKolejnoscCaption", u"Kolejność przeszukiwania baz:"_s), CbKolejnoscSzukania);
    CbImportDuzymiLiterami =
        new QCheckBox(Tekst("CbImportDuzymiLiteramiCaption", u"Import wszystkich danych dużymi literami"_s), PodajObszar());
    CbImportDuzymiLiterami->setObjectName(u"CbImportDuzymiLiterami"_s);
    gora->addRow(CbImportDuzymiLiterami);
    CbPriorytetImpDanychKth = new QComboBox(PodajObszar());
    CbPriorytetImpDanychKth->setObjectName(u"CbPriorytetImpDanychKth"_s);
    // The position is also the stored value: index 0 is Priorytet 0 and index 1 is Priorytet 1.
    CbPriorytetImpDanychKth->addItems({u"CEIDG / GUS"_s, u"Wykaz podatników VAT"_s});
    gora->addRow(Tekst("LblPriorytetCaption", u"Priorytet importu danych kontrahenta z serwisu:"_s),
                 CbPriorytetImpDanychKth);
    uklad->addLayout(gora);

    // This helper adds its line to the main layout itself, unlike the next one, which returns a
    // field for the caller to place in a form row.
    const auto separator = [&] {
        auto* linia = new QFrame(PodajObszar());
        linia->setFrameShape(QFrame::HLine);
        uklad->addWidget(linia);
    };
    const auto haslo = [&](const char* nazwa) {
        auto* e = new QLineEdit(PodajObszar());
        e->setObjectName(QString::fromLatin1(nazwa));
        // Password mode masks the display only; text() still returns the real value, which
        // AkceptujWszystkieKontrolki reads.
        e->setEchoMode(QLineEdit::Password);
        return e;
    };
    separator();
    uklad->addWidget(Naglowek(Tekst("LblCEIDGCaption", u"Konfiguracja importu danych kontrahenta z Rejestru Przedsiębiorców CEIDG"_s),
                              PodajObszar()));
    uklad->addWidget(Link(Tekst("LblKontoCEIDGCaption", u"Możliwość założenia konta na stronie:"_s),
                          u"https://dane.biznes.gov.pl"_s, PodajObszar()));
    auto* ceidg = new QFormLayout;
    EdToken = haslo("EdToken");
    ceidg->addRow(Tekst("LblTokenCaption", u"Token:"_s), EdToken);
    uklad->addLayout(ceidg);
    separator();
    uklad->addWidget(Naglowek(Tekst("LblGUSCaption", u"Konfiguracja importu danych kontrahenta z Rejestru GUS"_s),
                              PodajObszar()));
    uklad->addWidget(Link(Tekst("LblKontoGUSCaption", u"Możliwość założenia konta na stronie:"_s),
                          u"https://api.stat.gov.pl"_s, PodajObszar()));
    auto* gus = new QFormLayout;
    EdKluczUzytkGUS = haslo("EdKluczUzytkGUS");
    gus->addRow(Tekst("LblKluczCaption", u"Klucz użytkownika:"_s), EdKluczUzytkGUS);
    uklad->addLayout(gus);
    uklad->addStretch(1);

    // ObsluzPrzycisk recognises buttons by name, so a name changed here must be changed there as
    // well.
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Wyjscie"_s, u"Wyjście"_s, QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Domyslne"_s, u"Przywróć domyślne"_s, QKeySequence(Qt::Key_F5));
    StatBar->AddButton(u"DomyslneCEIDG"_s, u"Przywróć domyślne CEIDG"_s, QKeySequence(Qt::Key_F6));
    StatBar->AddButton(u"DomyslneGUS"_s, u"Przywróć domyślne GUS"_s, QKeySequence(Qt::Key_F7));
    PrzetlumaczPrzyciski(Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Wyjscie"_s, u"Domyslne"_s,
                                                              u"DomyslneCEIDG"_s, u"DomyslneGUS"_s});
    // The bar's height is asked for after the buttons are added, since its size hint can depend on
    // them. A hint of 30, for example, gives a window height of 342.
    resize(598, 312 + StatBar->sizeHint().height());
    UstawRamkeStala();
}

// Defined here because the header only declares TQORKonfImpKontr, and unique_ptr needs the
// complete type to delete it.
TFmQORWDKonfImpKontr::~TFmQORWDKonfImpKontr() = default;

void TFmQORWDKonfImpKontr::DostosujWszystkieKontrolki()
{
    TQORKonfImpKontr& k = *Konfiguracja;
    // A first source of 1 selects "GUS, CEIDG"; any other value falls back to index 0.
    CbKolejnoscSzukania->setCurrentIndex(k.PodajKolejnosc(0) == 1 ? 1 : 0);
    CbImportDuzymiLiterami->setChecked(k.DuzeLitery);
    // Any non-zero priority shows as the second item, so a stored 3 would be written back as 1
    // once accepted.
    CbPriorytetImpDanychKth->setCurrentIndex(k.Priorytet == 0 ? 0 : 1);
    EdToken->setText(k.TokenCEIDG);
    EdKluczUzytkGUS->setText(k.KluczGUS);
    TFmQORWDDlgBase::DostosujWszystkieKontrolki();
}

void TFmQORWDKonfImpKontr::AkceptujWszystkieKontrolki()
{
    TQORKonfImpKontr& k = *Konfiguracja;
    // Reverse of the conversion in DostosujWszystkieKontrolki: index 1 becomes {1, 0}, anything
    // else {0, 1}.
    k.Kolejnosc = CbKolejnoscSzukania->currentIndex() == 1 ? std::array<int, 2>{1, 0} : std::array<int, 2>{0, 1};
    k.DuzeLitery = CbImportDuzymiLiterami->isChecked();
    k.Priorytet = CbPriorytetImpDanychKth->currentIndex() == 0 ? 0 : 1;
    // Blanks around a pasted value are dropped, so " abc " is kept as "abc"; blanks inside it
    // remain.
    k.TokenCEIDG = EdToken->text().trimmed();
    k.KluczGUS = EdKluczUzytkGUS->text().trimmed();
    TFmQORWDDlgBase::AkceptujWszystkieKontrolki();
}

bool TFmQORWDKonfImpKontr::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    const QString nazwa = przycisk->objectName();
    const QString tytul = Tekst("DomyslneCaption", u"Domyślne ustawienia"_s);
    // The defaults are the installation's access data (none when it sets none).
    const auto przywroc = [&](const char* id, const QString& pytanie, bool token, bool klucz) {
        // Only the answer 6 goes on to replace the fields.
        if (akcjaDozwolona && TxTools::MsgBox(Tekst(id, pytanie), tytul, 292) == 6) {
            // A newly built configuration on which Wczytaj is not called supplies the defaults.
            // Konfiguracja stays untouched until the controls are accepted.
            TQORKonfImpKontr domyslne(Konfiguracja->Wykazy);
            if (token)
                EdToken->setText(domyslne.TokenCEIDG);
            if (klucz)
                EdKluczUzytkGUS->setText(domyslne.KluczGUS);
        }
        // The press counts as handled even when the question was declined or the action was not
        // allowed.
        return true;
    };
    // The two flags choose the fields to replace: first the CEIDG token, then the GUS key. This
    // button resets both, the next two reset one each.
    if (nazwa == u"Domyslne"_s)
        return przywroc("DomyslnePytanie", u"Przywrócić domyślne dane dostępu do CEIDG i GUS?"_s, true, true);
    if (nazwa == u"DomyslneCEIDG"_s)
        return przywroc("DomyslneCEIDGPytanie",
                        u"Przywrócić domyślne dane dostępu do \"Rejestru Przedsiębiorców CEIDG\"?"_s, true, false);
    if (nazwa == u"DomyslneGUS"_s)
        return przywroc("DomyslneGUSPytanie", u"Przywrócić domyślne dane dostępu do \"Rejestru GUS\"?"_s, false,
                        true);
    // Closes with 2, which EdytujKonfiguracjeImportuKontr treats as not confirmed.
    if (nazwa == u"Wyjscie"_s) {
        if (akcjaDozwolona)
            UstawWynikModalny(2);
        return true;
    }
    // The condition tests whether an answer is present, not whether it is true: a contained false
    // is returned as false, and an empty optional passes the button to the base class.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Loading must come before the controls are filled, or they would show the values of a
// configuration not yet read. Window settings are saved on any close, import settings only on
// result 1.
bool EdytujKonfiguracjeImportuKontr(TDmQORWDWykazy* wykazy, QWidget* owner)
{
    TFmQORWDKonfImpKontr okno(owner, wykazy);
    okno.Konfiguracja->Wczytaj();
    okno.WczytajUstawienia(u"Okna\\KonfiguracjaImportuKontr"_s);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    okno.ZapiszUstawienia(u"Okna\\KonfiguracjaImportuKontr"_s);
    // Writes what Konfiguracja holds, so the controls must have been copied into it by
    // AkceptujWszystkieKontrolki before ShowModal returns.
    if (ok)
        okno.Konfiguracja->Zapisz();
    return ok;
}
