#pragma once

#include "documents/DmQORListaDokumentowBase.h"
#include "platform/korvel/Currency.h"

class TQORDokWBufPowiazania;

// The documents one document settles (Rozlicza; SklepRozlicza for a shop's copy), in their order, deleted
// ones too, with the amount and the VAT amount settled on each. The document keeps it and writes it in its
// save; it has no window.
class TDmQORListaDokumentowRozliczanych : public TDmQORListaDokumentowBase
{
public:
    TDmQORListaDokumentowRozliczanych(QObject* owner, TDmQORWDWykazy* wykazy);

    std::unique_ptr<TOknoWykazu> UtworzOkno(int) override;
    void UtworzZapytanie() override;
    void PrzepiszElement(TDmQORElement& element) override;
    void PoOtwarciu(bool pelne) override;
    bool CzyWszystkieTypy() override { return true; }
    void PodajTypyDokumentow(TQORTypyDokumentow& typy) override { typy.Wyczysc(); }
    bool CzyFiltrFakturowania() override { return false; }
    bool RozliczeniaKolumny(QString& doZaplaty, QString& zaplacono) override;
    void WidoczneKolumnyKwot(bool domyslne, QString& przychBrutto, QString& rozchBrutto, QString& netto,
                             QString& brutto, QString& nettoDet, QString& bruttoDet, QString& vat,
                             bool& odliczNastepny) override;
    void WidoczneKolumnyMag(bool domyslne, QString& nettoMag, QString& bruttoMag) override;
    void WidoczneKolumnyDat(bool domyslne, QString& dataDod, QString& dataPom) override;
    bool CzySklepowe() override;
    bool CzyBezSklepow() override { return true; }

    // The current row's amounts at 2 decimals.
    Currency PodajRozliczenie();
    Currency PodajRozliczeniePodatku();
    // Error 2006 beyond the amount limit.
    void UstawRozliczenie(Currency kwota);
    void UstawRozliczeniePodatku(Currency kwota);

    // Opens the list with the settled documents a parked document keeps as links of kind 4: the id, and the
    // amount and VAT settled as the text's fields separated by ";"; a negative id is skipped. Gives the rows.
    int WczytajZPowiazan(const TQORDokWBufPowiazania& bufor);
    // Writes the list under the settling document inside its save and carries the amounts into the settled
    // documents' paid amounts. An update whose listed rows are unchanged reads once and writes nothing. Rows
    // stored that the list does not hold (a correction never lists supplier invoices) stay as they are.
    void ZapiszRozliczenia(int dokId, bool aktywny, bool aktywnyPrzed, bool bezPorownania, bool wstawiany);

private:
    TMField* PoleRozliczenie = nullptr;
    TMField* PoleRozliczeniePodatku = nullptr;
};

// Adds the stored settlement of a document to the settled documents' paid amounts, or takes it back; each
// settled document's change time moves either way, its paid amounts only with `zmianaZaplat`. With
// `kolejnosci` only those rows count.
void UwzglednijRozliczenia(TDmQORWDWykazy* wykazy, int dokId, bool dodaj, bool zmianaZaplat,
                           const QList<int>* kolejnosci = nullptr);
