/*
 * Runs the window of contractor parameters of one kind, and adds three buttons of its own: two
 * that move a parameter and one that sets a value for many contractors. The kind comes from the
 * list's Wymagany field, which picks both the wording and the contractors offered. The same
 * private checks decide whether a button is enabled and, again, whether its press is carried out.
 * Moving and group setting go through the list modules and then refresh the grid.
 */
#include "contractors/ui/FmQORWykazKthParam.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKthParam.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaKthParam.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

using namespace Qt::StringLiterals;

namespace FmQORWykazKthParam_detail
{

const QString Sekcja = u"QorWyDok_FQorWyPK"_s;

// Looks the text up in this window's section; the Polish text passed in is the default.
QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), tekst);
}

constexpr int PrawoEdycji = 1;
constexpr int PrawoUstawiania = 294;

} // namespace FmQORWykazKthParam_detail

namespace fwk = FmQORWykazKthParam_detail;

// Buttons must be added before the translation loop, since the loop finds them by name and takes
// their present captions as defaults.
TFmQORWykazKthParam::TFmQORWykazKthParam(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZwykly(owner, lista, tryb)
{
    setObjectName(u"FmQORWykazKthParam"_s);
    TMStatusButton* ustaw =
        StatBar->AddButton(u"Ustaw"_s, u"Grupowe ustawianie wartości"_s, QKeySequence(Qt::Key_F5));
    // Puts the new button at the position Drukuj holds at this moment, instead of leaving it where
    // it was added.
    StatBar->MoveButton(ustaw, StatBar->IndexOf(StatBar->FindButton(u"Drukuj"_s)));
    TMStatusButton* wGore =
        StatBar->AddButton(u"WGore"_s, u"przesuń"_s, QKeySequence(Qt::SHIFT | Qt::Key_Up));
    wGore->SetShortCutText(u"Shift+w górę"_s);
    TMStatusButton* wDol =
        StatBar->AddButton(u"WDol"_s, u"przesuń"_s, QKeySequence(Qt::SHIFT | Qt::Key_Down));
    wDol->SetShortCutText(u"Shift+w dół"_s);
    // The form's own caption of the context filter over the whole list.
    StatBar->ButtonByName(u"Kontekst"_s).SetText(u"Kontekst - nazwa"_s);
    // The numbers are the suffixes of the translation ids, so they must follow the translation
    // section and not the order of buttons on the bar.
    const std::pair<const char*, int> tlumaczenia[] = {
        {"PrevCtrl", 1}, {"NextCtrl", 2},   {"CtrlEnter", 3}, {"OK", 4},        {"Wszystko", 5},
        {"Anuluj", 6},   {"Ustaw", 7},      {"Drukuj", 8},    {"Ins", 9},       {"Klonuj", 10},
        {"Del", 11},     {"Szczegoly", 12}, {"Odswiez", 13},  {"Kontekst", 14}, {"Kolumny", 15},
        {"WGore", 16},   {"WDol", 17},
    };
    // The number is padded to five digits: Ustaw with 7 gives StatBarButtons1Text_00007. A button
    // missing from the bar is skipped.
    for (const auto& [nazwa, numer] : tlumaczenia)
        if (TMStatusButton* p = StatBar->FindButton(QString::fromLatin1(nazwa)))
            p->SetText(TMLgTools::GetString(
                fwk::Sekcja, u"StatBarButtons1Text_%1"_s.arg(numer, 5, 10, QLatin1Char('0')), p->GetText()));
    // This button's id has no number, so it cannot go through the table above.
    if (TMStatusButton* p = StatBar->FindButton(u"KontekstKol"_s))
        p->SetText(TMLgTools::GetString(fwk::Sekcja, u"StatBarButtonsKontekstText"_s, p->GetText()));
    TMSections& sekcje = Header->GetSections();
    const Qt::Alignment prawo = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment srodek = Qt::AlignHCenter | Qt::AlignVCenter;
    sekcje.Add(u"KthParId"_s, fwk::T("HeaderSections1Title_00001", u"Id"_s), 100, false, true, prawo)
        ->SetTitleAlignment(srodek);
    sekcje.Add(u"Kolejnosc"_s, fwk::T("HeaderSections1Title_00002", u"Kolejność"_s), 100, true, true, prawo)
        ->SetTitleAlignment(srodek);
    sekcje.Add(u"Nazwa"_s, fwk::T("HeaderSections1Title_00003", u"Nazwa"_s), 250)->SetTitleAlignment(srodek);
    PanFiltry->hide();
}

// The cast is unchecked; the window must be created with a parameter list.
TDmQORListaKthParam& TFmQORWykazKthParam::Parametry() const
{
    return static_cast<TDmQORListaKthParam&>(*PodajListe());
}

bool TFmQORWykazKthParam::CzyPrawo(int numer) const
{
    return PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(numer);
}

// The caller passes two ids because the shops' and the customers' wording are separate
// translations, and each place of use has its own pair. For an unknown kind neither id is looked
// up.
QString TFmQORWykazKthParam::TekstRodzaju(const char* id, const char* idKlientow) const
{
    switch (Parametry().Wymagany) {
    case 0:
        return fwk::T(id, u"sklepów"_s);
    case 1:
        return fwk::T(idKlientow, u"stałych klientów"_s);
    default:
        return u"???"_s;
    }
}

// Only picture 0 exists here. For other numbers the output strings are left untouched. The overlay
// is cleared so that one from an earlier call cannot remain.
bool TFmQORWykazKthParam::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    obrazek = u"ParametrLista"_s;
    nakladka.clear();
    return true;
}

// The caption is joined from pieces, so the spaces at their ends matter. With the default texts,
// mode 0, shops and 12 rows give "Parametry sklepów / znaleziono: 12". Before loading, the count
// is left out.
void TFmQORWykazKthParam::UstawTytulOkna(bool wczytano)
{
    const QString rodzaj = TekstRodzaju("strKonte", "TFmQORWyDostosujstrKonte_00001");
    if (!wczytano) {
        setWindowTitle(fwk::T("str", u"Parametry "_s) + rodzaj);
        return;
    }
    const int tryb = PodajTryb();
    const QString przedrostek = tryb == 0                ? fwk::T("str_00001", u"Parametry "_s)
                                : tryb == 1 || tryb == 2 ? fwk::T("str_00002", u"Wybierz parametr "_s)
                                                         : fwk::T("str_00003", u"Wybierz parametry "_s);
    setWindowTitle(przedrostek + rodzaj + fwk::T("str_00004", u" / znaleziono: "_s) +
                   QString::number(PodajListe()->PodajIlosc()));
}

bool TFmQORWykazKthParam::CzyMoznaDodac()
{
    return TFmQORWykazZwykly::CzyMoznaDodac() && CzyPrawo(fwk::PrawoEdycji);
}

bool TFmQORWykazKthParam::CzyMoznaUsunac()
{
    return TFmQORWykazZwykly::CzyMoznaUsunac() && CzyPrawo(fwk::PrawoEdycji);
}

// Deletion goes on to the base window only when the message box returns 6; any other result leaves
// the parameter in place and reports false.
bool TFmQORWykazKthParam::UsunElement()
{
    const QString rodzaj = TekstRodzaju("TFmQORWyUsunElemstrKonte_00002", "TFmQORWyUsunElemstrKonte_00003");
    if (TxTools::MsgBox(
            fwk::T("ElemifmrYesTxToolsMsgBox_00001", u"Czy na pewno chcesz usunąć ten parametr "_s) + rodzaj +
                u"?"_s,
            fwk::T("YesTxToolsMsgBoxstrKonte_00001", u"Parametry "_s) + rodzaj, 292) != 6)
        return false;
    return TFmQORWykazZwykly::UsunElement();
}

// Search works on the name column alone. The comparison ignores case and surrounding spaces, so "
// nazwa " matches too.
bool TFmQORWykazKthParam::CzyKolumnaSzukania(const QString& nazwaPola)
{
    return nazwaPola.trimmed().compare(u"Nazwa"_s, Qt::CaseInsensitive) == 0;
}

// Moving makes sense only while rows stand in ascending Kolejnosc; under another sort the row
// above or below is not the neighbour in that order.
bool TFmQORWykazKthParam::CzyMoznaPrzesunac(bool wDol)
{
    const TDmQORListaKthParam& l = Parametry();
    if (l.PoleSortowania.trimmed().compare(u"Kolejnosc"_s, Qt::CaseInsensitive) != 0 || !l.Rosnaco ||
        !CzyPrawo(fwk::PrawoEdycji))
        return false;
    const int p = PodajListe()->PodajPozycje();
    const int ile = PodajListe()->PodajIlosc();
    // With 5 rows, positions 0 to 3 may go down and 1 to 4 may go up. With no rows or no current
    // row (a negative position) both directions are refused.
    return wDol ? p >= 0 && p < ile - 1 : p > 0 && p <= ile - 1;
}

// Group setting needs its own right and a valid current row, because the parameter is later loaded
// by that row's id.
bool TFmQORWykazKthParam::CzyMoznaUstawic()
{
    const int p = PodajListe()->PodajPozycje();
    return CzyPrawo(fwk::PrawoUstawiania) && p >= 0 && p < PodajListe()->PodajIlosc();
}

// Under another sort the move buttons vanish; under the right sort they stay visible and are only
// greyed out at the ends of the list or without the right. Ustaw is always shown and only its
// enabled state changes.
void TFmQORWykazKthParam::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const TDmQORListaKthParam& l = Parametry();
    const bool wgKolejnosci =
        l.PoleSortowania.trimmed().compare(u"Kolejnosc"_s, Qt::CaseInsensitive) == 0 && l.Rosnaco;
    for (const auto& [nazwa, wDol] : {std::pair{u"WGore"_s, false}, std::pair{u"WDol"_s, true}}) {
        TMStatusButton& p = bar->ButtonByName(nazwa);
        p.SetVisible(wgKolejnosci);
        p.SetEnabled(wgKolejnosci && CzyMoznaPrzesunac(wDol));
    }
    TMStatusButton& ustaw = bar->ButtonByName(u"Ustaw"_s);
    ustaw.SetVisible(true);
    ustaw.SetEnabled(CzyMoznaUstawic());
    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);
}

bool TFmQORWykazKthParam::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // The window's own buttons are checked again here, not through akcjaDozwolona, so a press is
    // judged by the position and rights at that moment.
    if (przycisk->HasName(u"WGore"_s) || przycisk->HasName(u"WDol"_s)) {
        const bool wDol = przycisk->HasName(u"WDol"_s);
        if (!CzyMoznaPrzesunac(wDol))
            return false;
        Parametry().PrzesunParametr(PodajListe()->PodajPozycje(), wDol);
        // The refresh has to follow the move, so that the grid shows the new order.
        Odswiez(true);
        return true;
    }
    if (przycisk->HasName(u"Ustaw"_s)) {
        if (!CzyMoznaUstawic())
            return false;
        UstawWartoscGrupowo();
        return true;
    }
    return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Opens a contractor list prepared for changing the current parameter, and refreshes this window
// once that list closes.
void TFmQORWykazKthParam::UstawWartoscGrupowo()
{
    auto kontrahenci = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, PodajWykazy());
    auto parametr = TDmQORWDBase::Utworz<TDmQORKthParam>(nullptr, PodajWykazy());
    parametr->Wczytaj(PodajListe()->PodajId());
    // A parameter without values leaves nothing to choose from. The user is told, and the
    // exception ends the whole action, so ObsluzPrzycisk does not return in that case.
    if (parametr->PodajLiczbeWartosci() < 1) {
        TxTools::MsgBox(fwk::T("TxToolsMsgBox", u"Wybrany parametr ma pustą listę wartości."_s),
                        fwk::T("TxToolsMsgBox_00001", u"Grupowe ustawianie wartości"_s), 48);
        throw EQORPrzerwanie();
    }
    const int rodzaj = Parametry().Wymagany;
    // Kind 0 narrows the contractors to list kind 6 and kind 1 to list kind 4; another kind leaves
    // the list as it was created.
    if (rodzaj == 0)
        kontrahenci->UstawRodzajListy(6);
    else if (rodzaj == 1)
        kontrahenci->UstawRodzajListy(4);
    // The list receives a plain pointer, so parametr must stay alive for as long as the choice
    // below runs.
    kontrahenci->ParametrZmianyGrupowej = parametr.get();
    kontrahenci->Tytul =
        fwk::T("str_00005", u"Grupowa zmiana wartości parametru "_s) + u'"' + parametr->PodajNazwa() + u'"';
    // Each confirmed choice runs the change in the contractor list, which stays open until it is closed.
    TMacSetOfIntegers zaznaczeni;
    // The set starts empty and is not read after the call; the changes are already made by then.
    kontrahenci->WybierzElementyZZaznaczeniem(zaznaczeni, false, nullptr, false);
    Odswiez(true);
}
