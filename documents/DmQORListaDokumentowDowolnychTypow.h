#pragma once

#include "documents/DmQORListaDokumentowBase.h"

// Documents of any type, as a related-documents cell holding several lists them (the caller restricts the
// ids); it shows and sums their gross, net and VAT amounts.
class TDmQORListaDokumentowDowolnychTypow : public TDmQORListaDokumentowBase
{
public:
    TDmQORListaDokumentowDowolnychTypow(QObject* owner, TDmQORWDWykazy* wykazy);

    std::unique_ptr<TOknoWykazu> UtworzOkno(int tryb) override;
    bool CzyWszystkieTypy() override { return true; }
    void PodajTypyDokumentow(TQORTypyDokumentow& typy) override { typy.Wyczysc(); }
    bool CzyFiltrFakturowania() override { return false; }
    void WidoczneKolumnyKwot(bool domyslne, QString& przychBrutto, QString& rozchBrutto, QString& netto,
                             QString& brutto, QString& nettoDet, QString& bruttoDet, QString& vat,
                             bool& odliczNastepny) override;
    bool PodajRodzajKontrahenta(int& rodzaj) override
    {
        rodzaj = 0;
        return false;
    }
    void ObliczSumy(const QStringList& kolumny, const TMacSetOfCoords* komorki,
                    const TMacSetOfIntegers* wiersze) override;
    bool PodajTekstSumy(QString& tekst, const QString& kolumna, bool wyswietlanie) override;

    Currency SumaNetto() const { return Sumy[0].Suma; }
    Currency SumaBrutto() const { return Sumy[1].Suma; }
    Currency SumaVat() const { return Sumy[2].Suma; }
    // Whether a row took part in the last summing.
    bool CzySaSumy = false;

private:
    std::array<TSumaKolumny, 3> Sumy{{{"Netto"}, {"Brutto"}, {"Vat"}}};
};
