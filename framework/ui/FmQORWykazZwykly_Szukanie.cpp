/*
 * Turns characters typed in the data grid into a search of the sorted column, or into a context
 * filter when that option is off. A character goes from GrDaneKeyPress to SzukajZnaku, which
 * extends TekstSzukania and moves GrDane to the row found. GrZnajdz shows the text in the searched
 * column, and the timer blinks a cursor there and drops the text after a pause. A KolumnaSzukania
 * of -1 turns the search off.
 */
#include "framework/ui/FmQORWykazZwykly.h"

#include "framework/DmQORListaElementow.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QPalette>

namespace FmQORWykazZwykly_detail
{
TFmQORWykazZwykly::TZrodloZnakowPomijanych& ZrodloZnakowPomijanych();
qint64 Teraz();
} // namespace FmQORWykazZwykly_detail

using FmQORWykazZwykly_detail::Teraz;

void TFmQORWykazZwykly::WyczyscSzukanie(bool pelne)
{
    // Read before the clearing, so that the timer's repeated calls with no text cause no repaint.
    // Without `pelne` the column stays and the next character starts a new text in it.
    const bool bylTekst = !TekstSzukania.isEmpty();
    TekstSzukania.clear();
    if (pelne) {
        KolumnaSzukania = -1;
        CzasSzukania = 0;
        KursorWidoczny = false;
    }
    if (bylTekst && GrZnajdz != nullptr)
        GrZnajdz->Repaint();
}

void TFmQORWykazZwykly::OdswiezSzukanie()
{
    DostosujKontrolke(GrZnajdz);
}

bool TFmQORWykazZwykly::CzySzukanieAktywne(bool sprawdzFokus)
{
    // Here the answer is false only when GrDane is the active control but lacks the keyboard
    // focus. A call with `sprawdzFokus` false gives true, so GrDaneExit and the timer clear the
    // text on this ground only where a window overrides the method.
    if (!sprawdzFokus || PodajAktywnaKontrolke() != GrDane)
        return true;
    return GrDane->hasFocus();
}

const SzukanieWKolumnie::TZnakiPomijane& TFmQORWykazZwykly::PodajZnakiPomijane()
{
    if (!ZnakiPomijaneGotowe) {
        const auto& zrodlo = FmQORWykazZwykly_detail::ZrodloZnakowPomijanych();
        QString znaki = zrodlo ? zrodlo(PodajWykazy()).trimmed() : QString();
        // Tax numbers are stored with dashes that the search passes over.
        if (PodajListe()->PoleSortowania == QStringLiteral("NIP") && !znaki.contains(QLatin1Char('-')))
            znaki += QLatin1Char('-');
        for (QChar z : znaki)
            ZnakiPomijane.set(z.unicode());
        ZnakiPomijaneGotowe = true;
    }
    return ZnakiPomijane;
}

bool TFmQORWykazZwykly::GrDaneCanProcessKeyDown(int klawisz)
{
    // A space belongs to the search once the text has more than blanks in it; before that the grid
    // may use it as a command key.
    return klawisz != Qt::Key_Space || TekstSzukania.trimmed().isEmpty();
}

void TFmQORWykazZwykly::GrDaneExit()
{
    if (!CzySzukanieAktywne(false))
        WyczyscSzukanie(false);
}

void TFmQORWykazZwykly::GrDaneKeyPress(QChar znak, bool& obsluzony)
{
    const char16_t c = znak.unicode();
    if (c != 8 && c != 22 && c < 32) {
        obsluzony = false;
        return;
    }
    // Set before the time check, so a character arriving 300 ms after CzasOdswiezeniaStanu is
    // swallowed and not passed on.
    obsluzony = true;
    // The key of a marking must not start a search or a filter.
    if (Teraz() - CzasOdswiezeniaStanu < 500)
        return;
    SzukajZnaku(znak);
}

void TFmQORWykazZwykly::SzukajZnaku(QChar znak)
{
    const char16_t c = znak.unicode();
    TDmQORListaElementow& lista = *PodajListe();
    TKMQuery& q = *lista.Query;
    if (!UstawieniaWykazow::Opcje().WyszukiwanieWSortowanejKolumnie) {
        TekstSzukania.clear();
        if (!q.GetActive() || !lista.CzyMoznaFiltrowac(false) || c == u' ' || c == 8)
            return;
        const QString tekst = c == 22 ? QApplication::clipboard()->text() : QString(znak);
        if (!tekst.isEmpty() && lista.EdytujFiltryKontekstowe(PodajKluczWykazu(), false, tekst, -1))
            Odswiez(true);
        return;
    }
    if (KolumnaSzukania < 0 || !q.GetActive() || q.IsEmpty()) {
        TekstSzukania.clear();
        return;
    }
    if ((c == u' ' || c == 8) && TekstSzukania.isEmpty())
        return;
    CzasSzukania = Teraz();
    if (c == 8)
        TekstSzukania.chop(1);
    else if (c == 22)
        TekstSzukania += QApplication::clipboard()->text();
    else
        TekstSzukania += znak;
    const SzukanieWKolumnie::TZnakiPomijane& pomijane = PodajZnakiPomijane();
    TrwaSzukanie = true;
    q.BeginScrollUpdate();
    int wiersz = -1;
    try {
        // A negative result means no match: the row stays where it is and the typed text is kept,
        // so Backspace can shorten it.
        wiersz = SzukanieWKolumnie::ZnajdzWKolumnieSortowanej(q, lista.PoleSortowania.trimmed(),
                                                              TekstSzukania, &pomijane);
    } catch (...) {
        // The scroll update has to be closed on this path too, and the text that failed is dropped
        // before the exception goes on.
        q.EndScrollUpdate();
        WyczyscSzukanie(false);
        OdswiezSzukanie();
        TrwaSzukanie = false;
        throw;
    }
    q.EndScrollUpdate();
    // Taken again so that a slow search does not use up the time after which the timer clears the
    // text.
    CzasSzukania = Teraz();
    if (wiersz >= 0) {
        GrDane->SetRow(wiersz);
        // The found row goes to the top unless too few rows follow it: with 100 rows and 20
        // visible, row 30 gives 30 but row 95 gives 80.
        GrDane->SetTopRow(std::min(wiersz, std::max(0, q.GetCount() - GrDane->GetVisibleRowCount())));
    }
    TrwaSzukanie = false;
    OdswiezSzukanie();
    UstawStanKontrolek();
}

void TFmQORWykazZwykly::GrZnajdzGetText(int kolumna, int wiersz, QString& tekst)
{
    tekst.clear();
    if (wiersz != 0 || KolumnaSzukania < 0 || kolumna != Header->GetVisibleSection(KolumnaSzukania))
        return;
    tekst = TekstSzukania;
    if (KursorWidoczny && CzySzukanieAktywne(true))
        tekst += QLatin1Char('|');
}

void TFmQORWykazZwykly::GrZnajdzGetColors(int kolumna, int, QColor& tlo, QColor& tekst)
{
    tekst = QColor(255, 0, 0);
    const bool komorka = KolumnaSzukania >= 0 && kolumna == Header->GetVisibleSection(KolumnaSzukania);
    tlo = QApplication::palette().color(komorka ? QPalette::Base : QPalette::Button);
}

void TFmQORWykazZwykly::TimerKasowaniePrzeszukiwarkiTimer()
{
    if (KolumnaSzukania == -1 || PodajWynikModalny() != 0)
        return;
    // An inactive window loses its text and cursor once; later ticks return early and repaint
    // nothing.
    if (!isActiveWindow()) {
        if (TekstSzukania.isEmpty() && !KursorWidoczny)
            return;
        WyczyscSzukanie(false);
        KursorWidoczny = false;
    } else {
        // The limit is in seconds and kept within 1 to 59, so a setting of 0 still leaves the text
        // for one second.
        const int limit = std::clamp(UstawieniaWykazow::Opcje().Timeout, 1, 59);
        KursorWidoczny = !KursorWidoczny;
        if (!CzySzukanieAktywne(false) || CzasSzukania + qint64(limit) * 1000 < Teraz())
            WyczyscSzukanie(false);
    }
    GrZnajdz->InvalidateCell(Header->GetVisibleSection(KolumnaSzukania), 0);
}
