#pragma once

#include "framework/DmQORListaElementow.h"
#include "platform/qordb/QORWarunkiListyTowarow.h"

#include <QString>
#include <QtGlobal>

class TDmQORWDWykazy;
class TMField;
class TPostep;

// The articles, one row each, as the goods buffer answers them in its article mode: every article, with
// or without goods, with the values of one of its goods. Sale prices show gross when the configuration
// says so; purchase prices and margins sort only for users who may see them (right 13).
class TDmQORListaArtykulow : public TDmQORListaElementow
{
public:
    TDmQORListaArtykulow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);

    // The list window's progress window for the time of a load; none unbinds it.
    void UstawOknoPostepu(TPostep* okno);
    void PokazTekstPostepu(const QString& tekst);
    int PodajStawkeVat();
    int PodajKodSortowania();
    // Rewrites the column name in the list's own form; false (code 0) when the list does not sort by it.
    bool KodSortowaniaPola(QString& nazwa, int& kod);

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void PowiazZBaza() override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Artykul"); }
    QString PodajNazwePolaId() override { return QStringLiteral("ArtId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    void PoOtwarciu(bool pelne) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int) override {}

    // Display texts of the columns; empty for a null value.
    void QueryFieldsStawkaGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsCenaEwGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsCenaSprzedazyGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsMarzaGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsMarzaEfGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsJMGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsIloscGetText(TMField& pole, QString& tekst, bool wyswietlanie);

    // The article the next load locates; -1 for none.
    int SzukaneId = -1;
    // Parameter 1: margins as mark-up on the purchase price (non-zero) or as margin on the sale price.
    int MetodaMarzy = 0;
    // Parameter 0: sale prices shown gross.
    bool CenyBrutto = false;
    quint64 Opcje = 0;
    TQORWarunkiListyTowarow Warunki;

private:
    void CzytajUstawienia();

    TMField* FPrecyzja = nullptr;
    TMField* FOpcjaMarzy = nullptr;
    TMField* FStawka = nullptr;
    TMField* FCenaEw = nullptr;
    TMField* FCenaDet = nullptr;
    TPostep* FOknoPostepu = nullptr;
};
