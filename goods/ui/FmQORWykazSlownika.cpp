/*
 * Runs one kind of list window for several goods dictionaries, with the differences held in a
 * description record instead of in code. The constructor builds the button texts and columns from
 * the record, and the overrides consult it later for the picture, caption, rights and searched
 * columns. Adding and deleting both pass through CzyWolno, and deleting can also depend on whether
 * head office defined the row. The window keeps just a reference to its description, which must
 * therefore outlive it; the static records at the end of the file do.
 */
#include "goods/ui/FmQORWykazSlownika.h"

#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "goods/DmQORJednostka.h"
#include "goods/ui/RegulySlownikow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

using namespace Qt::StringLiterals;

TFmQORWykazSlownika::TFmQORWykazSlownika(QWidget* owner, TDmQORListaElementow* lista, int tryb,
                                         const TOpisWykazuSlownika& opis)
    : TFmQORWykazZwykly(owner, lista, tryb), FOpis(opis)
{
    setObjectName(u"FmQORWykaz"_s + opis.Klucz);
    if (FOpis.WlasnePrzyciski) {
        // The caption is changed before the loop because the loop passes the button's present text
        // as the default for its translation.
        StatBar->ButtonByName(u"Kontekst"_s).SetText(u"Kontekst - nazwa"_s);
        // The position in this table makes the text id: "PrevCtrl" takes StatBarButtons1Text_00001
        // and "Kolumny" StatBarButtons1Text_00014. A name put in the middle would shift the
        // translations after it, and the loop's bound of 14 must match the table's length. A
        // button missing from the bar is skipped but still uses up its number.
        static const char* const przyciski[] = {"PrevCtrl",  "NextCtrl", "CtrlEnter", "OK",     "Wszystko",
                                                "Anuluj",    "Drukuj",   "Ins",       "Klonuj", "Del",
                                                "Szczegoly", "Odswiez",  "Kontekst",  "Kolumny"};
        for (int i = 0; i < 14; ++i)
            if (TMStatusButton* p = StatBar->FindButton(QString::fromLatin1(przyciski[i])))
                p->SetText(
                    Tekst(u"StatBarButtons1Text_%1"_s.arg(i + 1, 5, 10, QLatin1Char('0')), p->GetText()));
        if (TMStatusButton* p = StatBar->FindButton(u"KontekstKol"_s))
            p->SetText(Tekst(u"StatBarButtonsKontekstText"_s, p->GetText()));
    }
    // Title ids also go by position, so reordering a description's columns reorders their
    // translations. For units of measure JMId takes HeaderSections1Title_00001 and Precyzja
    // HeaderSections1Title_00003.
    int numer = 1;
    for (const TOpisWykazuSlownika::TKolumna& k : FOpis.Kolumny)
        Header->GetSections()
            .Add(QString::fromLatin1(k.Pole),
                 Tekst(u"HeaderSections1Title_%1"_s.arg(numer++, 5, 10, QLatin1Char('0')),
                       QString::fromUtf8(k.Tytul)),
                 k.Szerokosc, k.Widoczna, true, k.Wyrownanie | Qt::AlignVCenter)
            ->SetTitleAlignment(Qt::AlignCenter);
    if (FOpis.NarzuconeZCentrali)
        WczytajPoleceniaCentrali();
}

QString TFmQORWykazSlownika::Tekst(const QString& id, const QString& domyslny) const
{
    return TMLgTools::GetString(FOpis.Sekcja, id, domyslny);
}

bool TFmQORWykazSlownika::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    obrazek = FOpis.Obrazek;
    nakladka.clear();
    return true;
}

void TFmQORWykazSlownika::UstawTytulOkna(bool wczytano)
{
    // Before the rows are loaded there is no count to show, so the caption is the plain title
    // whatever the mode.
    if (!wczytano) {
        setWindowTitle(Tekst(u"Caption"_s, FOpis.Tytul));
        return;
    }
    QString tytul;
    // Modes 1 and 2 share the caption for choosing one, and any value other than 0, 1 and 2 gets
    // the one for choosing many. With 12 units loaded in mode 0 and no translation, the result is
    // "Jednostki miary / znaleziono: 12".
    switch (PodajTryb()) {
    case 0:
        tytul = Tekst(u"str"_s, FOpis.Tytul);
        break;
    case 1:
    case 2:
        tytul = Tekst(u"str_00001"_s, FOpis.TytulWyboru);
        break;
    default:
        tytul = Tekst(u"str_00002"_s, FOpis.TytulWyboruWielu);
        break;
    }
    setWindowTitle(tytul + Tekst(u"str_00003"_s, u" / znaleziono: "_s) +
                   QString::number(PodajListe()->PodajIlosc()));
}

bool TFmQORWykazSlownika::CzyWolno()
{
    // An empty Prawa means that no right is needed. It has to be tested before the call, because
    // calling an empty std::function throws.
    if (FOpis.Prawa && !FOpis.Prawa(PodajListe()->PodajBazeDanych()->GetUprawnienia()))
        return false;
    if (FOpis.BlokadaZarzadzaniaZCentrali && RegulySlownikow::CzyTowaryZCentrali(PodajWykazy()))
        return false;
    return true;
}

bool TFmQORWykazSlownika::CzyMoznaDodac()
{
    return TFmQORWykazZwykly::CzyMoznaDodac() && CzyWolno();
}

bool TFmQORWykazSlownika::CzyMoznaUsunac()
{
    // The row check comes last because it creates an element and loads the row into it.
    // FNarzuconeJednostki stays false in windows whose description lacks NarzuconeZCentrali, so
    // they skip that work.
    if (!TFmQORWykazZwykly::CzyMoznaUsunac() || !CzyWolno())
        return false;
    return !(FNarzuconeJednostki && CzyJednostkaZCentrali());
}

bool TFmQORWykazSlownika::UsunElement()
{
    // Any answer other than 6 returns false before the base class is asked to delete.
    if (TxTools::MsgBox(Tekst(u"ifmrYesTxToolsMsgBox"_s, FOpis.Pytanie),
                        Tekst(u"ifmrYesTxToolsMsgBox_00001"_s, FOpis.Tytul), 292) != 6)
        return false;
    return TFmQORWykazZwykly::UsunElement();
}

bool TFmQORWykazSlownika::CzyKolumnaSzukania(const QString& nazwaPola)
{
    // The field name is trimmed and compared without regard to case. With an empty
    // KolumnySzukania, as for units and excise groups, the answer is false for every column.
    for (const QString& k : FOpis.KolumnySzukania)
        if (k.compare(nazwaPola.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TFmQORWykazSlownika::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);
    // This runs after the base class has set up the bar, so the hiding and disabling here have the
    // last word.
    if (FOpis.BezKontekstu)
        if (TMStatusButton* p = bar->FindButton(u"Kontekst"_s)) {
            p->SetVisible(false);
            p->SetEnabled(false);
        }
}

void TFmQORWykazSlownika::WczytajPoleceniaCentrali()
{
    FNarzuconeJednostki = RegulySlownikow::CzyJednostkiNarzucone(PodajWykazy());
}

bool TFmQORWykazSlownika::CzyJednostkaZCentrali()
{
    TDmQORListaElementow* lista = PodajListe();
    // The list makes an element of its own type, and the cast tells whether that is a unit of
    // measure; for another dictionary the answer is false. The element is owned by this local
    // variable, and jednostka merely points into it.
    auto element = lista->UtworzElement(nullptr);
    auto* jednostka = dynamic_cast<TDmQORJednostka*>(element.get());
    if (jednostka == nullptr)
        return false;
    // With no current row the id is negative and nothing is loaded, so the answer then comes from
    // a newly created unit.
    const int id = lista->PodajId();
    if (id >= 0)
        jednostka->Wczytaj(id);
    return jednostka->PodajCentrJMId() > 0;
}

namespace OpisyWykazowSlownikow
{
namespace
{
using K = TOpisWykazuSlownika::TKolumna;
constexpr Qt::Alignment Lewo = Qt::AlignLeft;
constexpr Qt::Alignment Prawo = Qt::AlignRight;

bool Prawo1(const TQORUprawnienia& u)
{
    return u.Contains(1);
}

// Either right is enough. Categories and parameters share this rule.
bool Prawo7Lub135(const TQORUprawnienia& u)
{
    return u.Contains(7) || u.Contains(135);
}
} // namespace

const TOpisWykazuSlownika& Asortymenty()
{
    // The record is built on the first call and lives until the program ends, which keeps the
    // window's reference to it valid. The values are matched to the fields by position; the last
    // four are BlokadaZarzadzaniaZCentrali, WlasnePrzyciski, BezKontekstu and NarzuconeZCentrali.
    // The rights rule accepts 7 alone, or 133 together with 134; 133 by itself is not enough.
    static const TOpisWykazuSlownika opis{
        u"Asortymenty"_s,
        u"QorWyDok_FQorWyAs"_s,
        u"Asortyment"_s,
        u"Asortymenty"_s,
        u"Wybierz asortyment"_s,
        u"Wybierz asortymenty"_s,
        u"Czy na pewno chcesz usunąć ten asortyment?"_s,
        {K{"AsId", "Id", 100, Prawo, false}, K{"Nazwa", "Nazwa", 350, Lewo, true}},
        {u"Nazwa"_s},
        [](const TQORUprawnienia& u) { return u.Contains(7) || (u.Contains(133) && u.Contains(134)); },
        true,
        true,
        true,
        false};
    return opis;
}

const TOpisWykazuSlownika& GrupyAkcyzowe()
{
    // No column is named for searching, and the id and both unit columns are hidden by the
    // description.
    static const TOpisWykazuSlownika opis{
        u"GrupyAkcyzowe"_s,
        u"QorWyDok_FQorWyGA"_s,
        u"Waluta"_s,
        u"Grupy akcyzowe"_s,
        u"Wybierz grupę akcyzową"_s,
        u"Wybierz grupy akcyzowe"_s,
        u"Czy na pewno chcesz usunąć tą grupę akcyzową?"_s,
        {K{"GrAkcId", "Id", 70, Prawo, false}, K{"Kod", "Kod", 90, Lewo, true},
         K{"Nazwa", "Nazwa", 250, Lewo, true}, K{"AkcJM", "Akcyzowa jedn. miary", 150, Lewo, false},
         K{"DodJM", "Dodatk. jedn. miary", 150, Lewo, false}},
        {},
        Prawo1,
        false,
        false,
        false,
        false};
    return opis;
}

const TOpisWykazuSlownika& Grupy()
{
    // The nullptr leaves Prawa empty and the head-office block is off, so CzyWolno returns true
    // for everyone and the base class alone decides about adding and deleting.
    static const TOpisWykazuSlownika opis{u"GrupyTowarowe"_s,
                                          u"QorWyDok_FQorWyGr"_s,
                                          u"GrupaTowarowa"_s,
                                          u"Filtry / grupy towarowe"_s,
                                          u"Wybierz filtr / grupę towarową"_s,
                                          u"Wybierz filtr / grupę towarową"_s,
                                          u"Czy na pewno chcesz usunąć ten filtr / grupę?"_s,
                                          {K{"GrId", "Id", 80, Prawo, false},
                                           K{"Nazwa", "Nazwa", 150, Lewo, true},
                                           K{"Opis", "Opis", 300, Lewo, true}},
                                          {u"Nazwa"_s, u"Opis"_s},
                                          nullptr,
                                          false,
                                          false,
                                          false,
                                          false};
    return opis;
}

const TOpisWykazuSlownika& Jednostki()
{
    // The one description with all four flags set: its window reads the head-office command and
    // refuses to delete a unit imposed from there.
    static const TOpisWykazuSlownika opis{u"Jednostki"_s,
                                          u"QorWyDok_FQorWyJM"_s,
                                          u"JednostkaMiary"_s,
                                          u"Jednostki miary"_s,
                                          u"Wybierz jednostkę miary"_s,
                                          u"Wybierz jednostki miary"_s,
                                          u"Czy na pewno chcesz usunąć tę jednostkę miary?"_s,
                                          {K{"JMId", "Id", 50, Prawo, false},
                                           K{"Nazwa", "Nazwa", 220, Lewo, true},
                                           K{"Precyzja", "Precyzja", 150, Prawo, true}},
                                          {},
                                          Prawo1,
                                          true,
                                          true,
                                          true,
                                          true};
    return opis;
}

const TOpisWykazuSlownika& Kategorie()
{
    static const TOpisWykazuSlownika opis{
        u"Kategorie"_s,
        u"QorWyDok_FQorWyKt"_s,
        u"Kategoria"_s,
        u"Kategorie"_s,
        u"Wybierz kategorię"_s,
        u"Wybierz kategorię"_s,
        u"Czy na pewno chcesz usunąć tą kategorię?"_s,
        {K{"KatId", "KatId", 100, Prawo, false}, K{"Nazwa", "Nazwa", 300, Lewo, true}},
        {u"Nazwa"_s},
        Prawo7Lub135,
        false,
        false,
        false,
        false};
    return opis;
}

const TOpisWykazuSlownika& Magazyny()
{
    // Own button texts without the context button, and no head-office block, so right 1 alone
    // decides in CzyWolno.
    static const TOpisWykazuSlownika opis{
        u"Magazyny"_s,
        u"QorWyDok_FQorWyMg"_s,
        u"Magazyn"_s,
        u"Magazyny"_s,
        u"Wybierz magazyn"_s,
        u"Wybierz magazyny"_s,
        u"Czy na pewno chcesz usunąć ten magazyn?"_s,
        {K{"MagId", "Id", 50, Prawo, false}, K{"Nazwa", "Nazwa", 300, Lewo, true}},
        {u"Nazwa"_s},
        Prawo1,
        false,
        true,
        true,
        false};
    return opis;
}

const TOpisWykazuSlownika& Parametry()
{
    // The context button stays here, under the caption "Kontekst - nazwa". The picture named here
    // is replaced row by row in TFmQORWykazParametrow, which tells ranges from lists.
    static const TOpisWykazuSlownika opis{u"Parametry"_s,
                                          u"QorWyDok_FQorWyPa"_s,
                                          u"ParametrLista"_s,
                                          u"Parametry"_s,
                                          u"Wybierz parametr"_s,
                                          u"Wybierz parametry"_s,
                                          u"Czy na pewno chcesz usunąć ten parametr?"_s,
                                          {K{"ParId", "Id", 70, Prawo, false},
                                           K{"Nazwa", "Nazwa", 300, Lewo, true},
                                           K{"TypPar", "Typ", 130, Qt::AlignHCenter, true}},
                                          {u"Nazwa"_s},
                                          Prawo7Lub135,
                                          false,
                                          true,
                                          false,
                                          false};
    return opis;
}

} // namespace OpisyWykazowSlownikow
