#pragma once

#include "documents/OpisKarty.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <vector>

class TDmQORDokument;
class TDmQORWDWykazy;
struct TQORParagonKasowy;

// One row of the receipt lines offered for a document: a receipt line, or equal lines merged.
struct TPozycjaImportuParagonu {
    int TowId = -1;
    // 0 goods, 1 packaging, 2 service, 3 prepaid.
    int TypTowaru = 0;
    // Negative for a returned item.
    Currency Ilosc;
    // What the returns and invoices already made to the receipt left of the quantity.
    Currency IloscDostepna;
    int Stawka = 0;
    Currency CenaNetto;
    Currency Brutto;
    Currency BruttoDostepne;
    Currency CenaDomyslna;
    Currency CenaDet;
    int PoziomCen = 1;
    int Wybrana = 0;
    QString DaneParagonu;
    Currency ZaplaconoWKasie;
    Currency ZaplaconoWKasieDostepne;
    QString Komentarz1;
    QString Komentarz2;
};

// The groups of lines a filter box of the receipt import shows and toggles.
enum class TGrupaFiltraParagonu { Towary, SprzedazOpakowan, ZwrotOpakowan };

// Takes the lines of fiscal receipts onto a trade document: reads receipt documents (type 21) or one till
// receipt under the date, tax-id and quantity rules, keeps the marks of the lines and transfers the marked
// ones onto the target document, or exempt packaging onto its packaging document. The window of the import
// shows and marks these lines; the transfer does not save the documents.
class TQORImportParagonu
{
public:
    // Document types the import tells apart; any other target counts as an invoice.
    enum : int { TypZwrotuDoParagonu = 8, TypReklamacji = 24, TypFakturyDoParagonu = 36 };

    TQORImportParagonu(TDmQORDokument* dokument, TDmQORDokument* dokumentOpakowan);

    // --- Reading ---
    // Adds one receipt document's lines; false (and nothing added) when a rule refused the receipt.
    bool DoczytajParagon(int dokId, bool scalajPozycje, bool wieleParagonow);
    // Empties the lines and reads one till receipt; a refused receipt leaves them empty.
    void OdczytajParagon(int parId);
    // The parts after "P:" and "T:" of a till receipt's features, nine characters at most, leading zeros
    // removed unless nothing else is left; true when either is not empty.
    static bool RozbierzCechyParagonu(const QString& cechy, QString& czescP, QString& czescT);
    void ZaznaczPozycjeDomyslnie();
    void WyczyscPozycje() { DSPozycje.clear(); }

    // --- Transfer ---
    // True when at least one line went onto a document.
    bool WciagnijPozycje();

    // --- Lines ---
    int PodajLiczbePozycji() const { return int(DSPozycje.size()); }
    int PodajTowId(int i) const;
    int PodajTypTowaru(int i) const;
    Currency PodajIlosc(int i) const;
    Currency PodajIloscDostepna(int i) const;
    int PodajStawke(int i) const;
    Currency PodajCeneNetto(int i) const;
    Currency PodajBrutto(int i) const;
    Currency PodajBruttoDostepne(int i) const;
    Currency PodajZaplaconoWKasieDostepne(int i) const;
    Currency PodajCeneDet(int i) const;
    QString PodajDaneParagonu(int i) const;
    bool CzyWybrana(int i) const;
    // A line with nothing available is left unmarked unless it is returned packaging open to choice.
    void UstawWybrana(int i, bool wybrana);
    TDmQORWDWykazy* PodajWykazy() const;

    // --- Marking by the operator (only while `WyborPozycji`) ---
    // Exempt returned packaging that may go onto the packaging document of an invoice to a receipt.
    bool CzyZwrotOpakowaniaDoWyboru(int i) const;
    // Whether a click may mark or unmark the line: choosing is on, something is available, and the line is
    // not a return unless returned packaging open to choice.
    bool CzyMoznaZaznaczyc(int i) const;
    // A click on the line's box; false when the line does not take it.
    bool Kliknij(int i, bool wybrana);
    // Inverts the marks of the lines a click could change.
    void OdwrocZaznaczenia();
    void ZaznaczWszystkie();
    void OdznaczWszystkie();
    bool CzyWGrupie(int i, TGrupaFiltraParagonu grupa, bool doPrzelaczania) const;
    // Marked and total lines of the group the box shows.
    void PoliczGrupe(TGrupaFiltraParagonu grupa, int& zaznaczone, int& razem) const;
    // A filter box's click: marks the whole toggle group unless all of it was marked, then unmarks it.
    void PrzelaczGrupe(TGrupaFiltraParagonu grupa);
    Currency PodajRazem() const;
    Currency PodajWybrane() const;

    // --- State ---
    TOpisKarty Karta;
    bool WyborPozycji = false;
    TDmQORDokument* Dokument;
    TDmQORDokument* DokumentOpakowan;
    bool ParagonZDrukarki = true;
    TDateTime DataOd;
    TDateTime DataDo;
    QString NumeryParagonow;
    Currency RabatProc;
    std::vector<TPozycjaImportuParagonu> DSPozycje;

private:
    const TPozycjaImportuParagonu* Wiersz(int i) const;
    int Parametr(int numer) const;
    bool SprawdzParagonDokumentu(TDmQORDokument& paragon, int dokId, bool wieleParagonow);
    bool SprawdzParagonKasowy(const TQORParagonKasowy& paragon);
    void DodajPozycjeDokumentu(TDmQORDokument& paragon, int dokId, bool scalaj);
    void DodajPozycjeKasowe(const TQORParagonKasowy& paragon);
    bool SprawdzDatyFaktury(const QString& numer, TDateTime data, bool kasowy);
    bool SprawdzLimitNip(const QString& tekst, bool maNip, Currency razem, bool kasowy);
    bool SprawdzInterpretacjeZwrotu(const QString& numer, bool maNip, Currency razem, bool wieleParagonow);
};
