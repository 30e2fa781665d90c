/*
 * Specialises the base document list with starting filters, a fixed set of amount captions and
 * column totals. ObliczSumy fills Sumy and sets CzySaSumy; PodajTekstSumy later turns the same
 * array into text, so the totals have to be calculated first.
 */
#include "documents/DmQORListaDokumentowDowolnychTypow.h"

#include "framework/OknoWykazu.h"

using namespace Qt::StringLiterals;

TDmQORListaDokumentowDowolnychTypow::TDmQORListaDokumentowDowolnychTypow(QObject* owner,
                                                                         TDmQORWDWykazy* wykazy)
    : TDmQORListaDokumentowBase(owner, wykazy)
{
    // The query builder reads 0 as active documents, and it leaves out warehouse and contractor
    // conditions for negative numbers.
    FiltrAktywnych = 0;
    MagazynFiltra = -1;
    KontrahentFiltra = -1;
}

std::unique_ptr<TOknoWykazu> TDmQORListaDokumentowDowolnychTypow::UtworzOkno(int tryb)
{
    // Totals are set for the mode before the base class creates the window.
    UstawSumyWTrybie(tryb);
    return TDmQORListaDokumentowBase::UtworzOkno(tryb);
}

void TDmQORListaDokumentowDowolnychTypow::WidoczneKolumnyKwot(bool domyslne, QString& przychBrutto,
                                                              QString& rozchBrutto, QString& netto,
                                                              QString& brutto, QString& nettoDet,
                                                              QString& bruttoDet, QString& vat,
                                                              bool& odliczNastepny)
{
    TDmQORListaDokumentowBase::WidoczneKolumnyKwot(domyslne, przychBrutto, rozchBrutto, netto, brutto,
                                                   nettoDet, bruttoDet, vat, odliczNastepny);
    // Set after the base call so that its answer can't replace these captions. For the defaults
    // just the gross caption is forced.
    brutto = u"Brutto"_s;
    if (!domyslne) {
        netto = u"Netto"_s;
        vat = u"VAT"_s;
    }
}

void TDmQORListaDokumentowDowolnychTypow::ObliczSumy(const QStringList& kolumny,
                                                     const TMacSetOfCoords* komorki,
                                                     const TMacSetOfIntegers* wiersze)
{
    // Cleared first, so the flag stays false if SumujKolumny throws.
    CzySaSumy = false;
    CzySaSumy = SumujKolumny(kolumny, komorki, wiersze, Sumy.data(), int(Sumy.size()));
}

bool TDmQORListaDokumentowDowolnychTypow::PodajTekstSumy(QString& tekst, const QString& kolumna,
                                                         bool wyswietlanie)
{
    return TekstSumy(tekst, kolumna, wyswietlanie, Sumy.data(), int(Sumy.size()));
}
