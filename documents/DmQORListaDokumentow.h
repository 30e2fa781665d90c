#pragma once

#include "documents/DmQORListaDokumentowBase.h"
#include "documents/QORParagonyDoFaktury.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class TDmQORDokument;
class TMField;

// The documents of one type, own ones or shops' copies; the list other modules open to let the user pick
// documents of a type. It answers the base's per-type questions for each document type.
class TDmQORListaDokumentow : public TDmQORListaDokumentowBase
{
public:
    TDmQORListaDokumentow(QObject* owner, TDmQORWDWykazy* wykazy);

    // Call before loading: the fields the context filter may search depend on the type.
    void UstawTypDok(int typ);
    int PodajTypDokListy() const { return TypDok; }
    // Admitted values of the columns Opcja1 .. Opcja8; an empty set admits every value.
    TMacSetOfIntegers& WartosciOpcji(int opcja) { return Opcje.at(opcja - 1); }
    TMacSetOfIntegers& WartosciOpcji1() { return WartosciOpcji(1); }
    TMacSetOfIntegers& WartosciOpcji2() { return WartosciOpcji(2); }
    TMacSetOfIntegers& WartosciOpcji3() { return WartosciOpcji(3); }
    TQORParagonyDoFaktury& ParagonyDoFaktury() { return FParagonyDoFaktury; }
    TDmQORDokument*& FakturaDoParagonow() { return FFakturaDoParagonow; }

    bool AkceptacjaWyboru(TOknoWykazu* okno, const TMacSetOfCoords* zaznaczone) override;
    std::unique_ptr<TOknoWykazu> UtworzOkno(int tryb) override;
    void UtworzZapytanie() override;
    void PoOtwarciu(bool pelne) override;
    bool CzyWszystkieTypy() override { return false; }
    void PodajTypyDokumentow(TQORTypyDokumentow& typy) override;
    bool CzyKolumnaBlokady() override;
    int PodajKontrahentaFiltra() override;
    bool CzyFiltrKontrahenta() override;
    bool CzyFiltrTowaru() override;
    int PodajFiltrFakturowania() override;
    bool CzyFiltrFakturowania() override;
    bool CzyFiltrTowaruPrzezNastepne() override;
    bool CzyKontaBankowe() override;
    bool CzyKolumnyKasy(int& rodzajUrzadzenia) override;
    bool CzyKasyDokumentow(int& rodzajUrzadzenia) override;
    bool CzyFiltrFormyPlatnosci() override;
    bool CzyFiltrA() override;
    bool GetFiltrA(QString& naglowek, QStringList* wartosci, int& opcja) override;
    bool GetFiltrB(QString& naglowek, QStringList* wartosci, int& opcja) override;
    bool CzyFiltrBWielokrotny() override { return TypDok == 71; }
    QString NazwaOpcji(int opcja, bool& widoczna) override;
    QString TekstOpcji(TMField& pole, int opcja, bool wyswietlanie) override;
    QString WarunekFiltraB(int opcja) override;
    QString WarunekFiltraA(int opcja) override;
    QString WarunekRozliczen() override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    bool RozliczeniaKolumny(QString& doZaplaty, QString& zaplacono) override;
    void RozliczeniaKolumnyVAT(QString& doZaplatyPodatek, QString& zaplaconoPodatek) override;
    void WidoczneKolumnyKwot(bool domyslne, QString& przychBrutto, QString& rozchBrutto, QString& netto,
                             QString& brutto, QString& nettoDet, QString& bruttoDet, QString& vat,
                             bool& odliczNastepny) override;
    void WidoczneKolumnyMag(bool domyslne, QString& nettoMag, QString& bruttoMag) override;
    bool CzyKwotyRoznicowe() override;
    bool CzyUkrycKwote(const QString& pole) override;
    bool CzyUkrycKwotePodatku(const QString& pole) override;
    bool CzyBezPlatnosci() override;
    QString WyrazenieZaplaconoPodatek(int rozliczajacy) override;
    bool KwotaDod(int indeks, bool& flaga, QString& wyrazenie, QString& nazwa2, QString& pole,
                  QString& naglowek, int& kolumna) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    bool PodajKolumnyPowiazane(int indeks, bool zadanie, TKolumnaPowiazana& opis,
                               TMacSetOfIntegers& typy) override;
    bool PodajNazwyPowiazanych(QString& pole, QString& naglowek, bool& ukryta) override;
    bool PodajTypyPowiazane(TMacSetOfIntegers* typy) override;
    void WidoczneKolumnyDat(bool domyslne, QString& dataDod, QString& dataPom) override;
    bool CzyJestDataDod() override;
    bool CzyJestDataPom() override;
    void WidoczneKolumnyDni(bool domyslne, QString& doKonca, QString& wIle) override;
    bool CzyKolumnaTerminuPlat(bool domyslne) override;
    void WidoczneKolumnyRabatu(bool domyslne, QString& proc, QString& calosciowy) override;
    void WidoczneKolumnyMarzy(bool domyslne, QString& proc, QString& kwot) override;
    bool CzyKolumnyPlatnika(bool domyslne) override;
    bool PodajRodzajKontrahenta(int& rodzaj) override;
    bool CzyRabatOdNetto() override;
    void PodajParametryGodzin(int& data, int& dataDod, int& dataPom) override;
    bool PodajTypDokumentuAutora(int& typ) override;
    bool CzyNrFaktury() override;
    bool CzyKolumnyPlatnosci(bool& druga, bool domyslne) override;
    QString NazwaTekstu(int znaczenie, bool& widoczny) override;
    QString TekstWartosci(int znaczenie, const QString& tekst, bool pusty) override;
    QString NazwaRazem(bool& widoczna) override;
    void ObliczSumy(const QStringList& kolumny, const TMacSetOfCoords* komorki,
                    const TMacSetOfIntegers* wiersze) override;
    bool PodajTekstSumy(QString& tekst, const QString& kolumna, bool wyswietlanie) override;

    bool CzyParagony() const { return TypDok == 21; }
    // The related-document column of an index for a document type; a placeholder entry answers yes but is
    // offered only on request, so that a later index is still asked.
    static bool OpiszKolumnePowiazana(int indeks, int typ, bool zadanie, TKolumnaPowiazana& opis,
                                      TMacSetOfIntegers& typy);
    // Whether any document of the type is stored, own or a shop's copy.
    static bool CzyJestDokumentTypu(TDmQORWDWykazy* wykazy, int typ);

    // The receipt imports of a receipt list with an invoice context, which the exchange layer registers at
    // start-up; without them a choice is refused.
    using TImportParagonu = bool (*)(TDmQORDokument* dokument, int id, bool zDrukarki, int kasaId,
                                     TDmQORDokument* dokumentOpakowan);
    using TImportParagonow = bool (*)(TDmQORDokument* dokument, TMacSetOfIntegers& paragony, int kasaId,
                                      TDmQORDokument* dokumentOpakowan);
    static TImportParagonu ImportujParagonNaDokument;
    static TImportParagonow ImportujParagonyNaDokument;

protected:
    static bool CzyTyp(int typ, std::initializer_list<int> typy)
    {
        for (int t : typy)
            if (t == typ)
                return true;
        return false;
    }

    TMField* PoleListyDoZaplaty = nullptr;
    TMField* PoleListyZaplacono = nullptr;
    TMField* PoleListyZaplaconoPodatek = nullptr;

private:
    bool CzyParametr(int parametr);
    // At a head office, the documents of the shops the user looks after, for the types that name a shop.
    QString WarunekSklepowOpiekuna();
    // Whether the text of meaning 119 is the transit stage of the list's documents.
    bool CzyEtapWDrodze();
    // The sort fields the list adds to the base's (receipt and shift numbers, payment date and form) and the
    // one it refuses; the name takes the list's spelling; no answer leaves the name to the base.
    std::optional<bool> CzyPoleWlasneSortowania(QString& nazwa);

    int TypDok = 2;
    TQORParagonyDoFaktury FParagonyDoFaktury;
    TDmQORDokument* FFakturaDoParagonow = nullptr;
    std::array<TMacSetOfIntegers, 8> Opcje;
    std::array<TSumaKolumny, 26> Sumy{
        {{"DoZaplaty"},   {"Zaplacono"}, {"ZaplaconoPodatek"}, {"Pozostalo"}, {"PrzychBrutto"},
         {"RozchBrutto"}, {"Netto"},     {"Brutto"},           {"Vat"},       {"NettoDet"},
         {"BruttoDet"},   {"NettoMag"},  {"BruttoMag"},        {"Razem"},     {"RabatCalosciowy"},
         {"Kwota1"},      {"Kwota2"},    {"Kwota4"},           {"Kwota5"},    {"Kwota6"},
         {"Kwota7"},      {"Kwota8"},    {"Kwota9"},           {"Kwota10"},   {"Kwota12"},
         {"Gotowka"}}};
};
